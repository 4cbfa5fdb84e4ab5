#include "cli/census_folder.h"

#include "io/regular_file.h"
#include "knot/census/census_part_check.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace vorla {

namespace {

namespace fs = std::filesystem;
using Triple = std::array<int, 3>;
using RecordSink = std::function<void(ChamberRecord&&)>;

// The triple a part's file name gives ("triple-2-3-5.jsonl"), or none.
std::optional<Triple> NamedTriple(const fs::path& file) {
    Triple n{};
    char rest = 0;
    if (std::sscanf(file.filename().c_str(), "triple-%d-%d-%d.jsonl%c", &n[0], &n[1], &n[2],
                    &rest) != 3)
        return std::nullopt;
    return n;
}

// Why a part read is not sound, if it is not. Records go to `each` as they
// are read; `damaged` says whether the part itself is at fault (rather than
// the disk or its permissions).
struct PartReading {
    Result<CensusPart> part;
    bool damaged = false;
};

PartReading ReadPart(const fs::path& file, const RecordSink& each) {
    Result<FileHandle> opened = OpenRegularFile(file.string());
    if (!opened)
        return {opened.status()};
    StdioInput input(opened->get());
    std::istream lines(&input);
    std::optional<CensusPartCheck> check;
    Status contradiction;
    Result<CensusPart> part = ReadCensusPart(lines, [&](ChamberRecord&& r) {
        if (!check)
            check.emplace(r.frequency);
        if (contradiction)
            contradiction = check->Add(r);
        each(std::move(r));
    });
    if (std::ferror(opened->get()))
        return {Status::Failure("could not be read")};
    if (!part)
        return {Status::Failure("not a census part: " + part.error()), true};
    if (!contradiction)
        return {contradiction, true};
    if (!check)
        check.emplace(part->frequency);
    if (const Status whole = check->Finish(); !whole)
        return {whole, true};
    if (file.filename() != CensusPartFileName(part->frequency))
        return {Status::Failure("holds the triple " + TripleText(part->frequency)), true};
    return {std::move(part)};
}

// Renames a damaged part out of the way ("<name>.damaged", or
// "<name>.damaged-2", ...) and says so.
std::optional<CliError> SetAside(const fs::path& file, const std::string& reason) {
    fs::path aside = file.string() + ".damaged";
    std::error_code error;
    for (int i = 2; fs::exists(aside, error); ++i)
        aside = file.string() + ".damaged-" + std::to_string(i);
    fs::rename(file, aside, error);
    if (error)
        return CliError{CliError::Failure, file.string() + ": " + reason +
                                               "; it could not be set aside: " + error.message()};
    std::fprintf(stderr, "census: %s: %s; set aside as %s, and its triple is worked out again\n",
                 file.c_str(), reason.c_str(), aside.filename().c_str());
    return std::nullopt;
}

} // namespace

std::string TripleText(const Triple& n) {
    return std::to_string(n[0]) + "," + std::to_string(n[1]) + "," + std::to_string(n[2]);
}

std::optional<CliError> ReadCensusFolder(const std::string& dir,
                                         std::map<Triple, CensusPart>& parts,
                                         const RecordSink& each, DamagedPart damaged) {
    std::error_code error;
    if (!fs::is_directory(dir, error))
        return CliError{CliError::Failure, dir + ": not a folder"};
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, error))
        if (entry.path().extension() == ".jsonl" &&
            entry.path().filename().string().rfind("triple-", 0) == 0)
            files.push_back(entry.path());
    if (error)
        return CliError{CliError::Failure, dir + ": " + error.message()};
    std::sort(files.begin(), files.end());
    const RecordSink ignore = [](ChamberRecord&&) {};
    std::optional<int> folderBound; // the bound of this folder's first part
    for (const fs::path& file : files) {
        const std::optional<Triple> named = NamedTriple(file);
        const bool first = named && !parts.count(*named);
        // Set aside, a part's records are counted only once it is found
        // sound: it is read twice.
        PartReading read =
            ReadPart(file, damaged == DamagedPart::SetAside || !first ? ignore : each);
        if (!read.part && read.damaged && damaged == DamagedPart::SetAside) {
            if (std::optional<CliError> failed = SetAside(file, read.part.error()))
                return failed;
            continue;
        }
        if (!read.part)
            return CliError{CliError::Failure, file.string() + ": " + read.part.error()};
        if (damaged == DamagedPart::SetAside && first)
            read = ReadPart(file, each);
        if (!read.part)
            return CliError{CliError::Failure, file.string() + ": " + read.part.error()};
        CensusPart& part = *read.part;
        // Parts of censuses of other bounds hold other names for the same
        // knots: said as such, before any other difference.
        if (folderBound && *folderBound != part.maxFrequency)
            return CliError{
                CliError::Failure,
                dir + ": parts of a census up to " +
                    std::to_string(std::min(*folderBound, part.maxFrequency)) + " and up to " +
                    std::to_string(std::max(*folderBound, part.maxFrequency)) + " in one folder"};
        folderBound = part.maxFrequency;
        if (!first) {
            const int otherBound = parts.at(part.frequency).maxFrequency;
            if (otherBound != part.maxFrequency)
                return CliError{CliError::Failure, file.string() + ": a part of a census up to " +
                                                       std::to_string(part.maxFrequency) +
                                                       ", beside parts of a census up to " +
                                                       std::to_string(otherBound)};
            if (parts.at(part.frequency).digest != part.digest)
                return CliError{CliError::Failure, file.string() +
                                                       ": differs from another part of " +
                                                       TripleText(part.frequency)};
            continue;
        }
        parts.emplace(part.frequency, std::move(part));
    }
    return std::nullopt;
}

} // namespace vorla
