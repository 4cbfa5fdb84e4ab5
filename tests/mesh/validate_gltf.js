// Validates glTF files with the Khronos glTF validator and prints, per file,
// its errors, warnings and the model's largest extent in metres (from the
// positions' bounds), as "file errors warnings extent".
const fs = require("fs");
const validator = require(process.argv[2]);

function documentOf(bytes) {
  // A .glb holds its JSON in the first chunk after the 12-byte header.
  if (bytes.readUInt32LE(0) === 0x46546c67) {
    const length = bytes.readUInt32LE(12);
    return JSON.parse(bytes.subarray(20, 20 + length).toString("utf8"));
  }
  return JSON.parse(bytes.toString("utf8"));
}

(async () => {
  for (const file of process.argv.slice(3)) {
    const bytes = fs.readFileSync(file);
    const report = await validator.validateBytes(new Uint8Array(bytes));
    for (const m of report.issues.messages.slice(0, 10))
      console.error(file, m.severity, m.code, m.message, m.pointer);
    const doc = documentOf(bytes);
    const position = doc.accessors[doc.meshes[0].primitives[0].attributes.POSITION];
    const extent = Math.max(...position.max.map((v, i) => v - position.min[i]));
    const colours = "COLOR_0" in doc.meshes[0].primitives[0].attributes;
    console.log(file, report.issues.numErrors, report.issues.numWarnings, extent.toFixed(4),
                colours ? "colours" : "no-colours");
  }
})().catch((e) => { console.error(e); process.exit(1); });
