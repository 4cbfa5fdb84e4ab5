#include "ui/common/user_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace vorla {

bool UseUserLanguage(QCoreApplication& application) {
    const QLocale locale;
    // Our translations are built into the program; an English one, empty,
    // stops the search at English when the user puts it first.
    auto ours = std::make_unique<QTranslator>(&application);
    if (!ours->load(locale, QStringLiteral("vorla3d"), QStringLiteral("_"),
                    QStringLiteral(":/i18n")))
        return false;
    if (ours->language().startsWith(QLatin1String("en")))
        return false;
    auto qt = std::make_unique<QTranslator>(&application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt.release());
    QCoreApplication::installTranslator(ours.release());
    return true;
}

Wording KnotWording() {
    return Wording(
        [](const char* english) {
            return QCoreApplication::translate("knot", english).toStdString();
        },
        DecimalMark());
}

char DecimalMark() {
    return QLocale().decimalPoint() == QLatin1String(",") ? ',' : '.';
}

namespace {

QLocale NumberLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

QString DecimalText(double value, int digits) {
    return NumberLocale().toString(value, 'f', digits);
}

QString ShortDecimalText(double value, int significant) {
    return NumberLocale().toString(value, 'g', significant);
}

} // namespace vorla
