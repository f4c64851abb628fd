// SPDX-License-Identifier: MIT
// The number formats built from Qt's locales, and texts of those locales read
// through them: as people type them, as Qt writes them, and the charge text.

#include "conversions.h"
#include "localeformats.h"
#include "numberformat.h"

#include <QStringList>
#include <QTest>

#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using pricing::NumberFormat;

// Lets NumberFormat be a QTest data column, so followsTheLocale can fetch a whole expected format
// with QFETCH.
Q_DECLARE_METATYPE(NumberFormat)

namespace pricing {

// What QCOMPARE shows of a format, with every code point beyond ASCII as U+XXXX.
char *toString(const NumberFormat &format)
{
    // Quotes one separator text and writes each non-ASCII code point as U+XXXX, so separators that
    // look alike or print blank still differ visibly in a failure message.
    const auto shown = [](const std::string &text) {
        QString out = u"\""_s;
        // Walks code points rather than UTF-16 units, so a character beyond the BMP prints as one
        // U+XXXX and not as two surrogates.
        for (const char32_t c : QString::fromStdString(text).toUcs4())
            out += c < 0x80 ? QString(QChar(static_cast<char16_t>(c)))
                            : QString::asprintf("U+%04X", unsigned(c));
        return out + u"\""_s;
    };
    // Renders a list of alternative separators in braces, each quoted the same way.
    const auto list = [&](const std::vector<std::string> &texts) {
        QStringList out;
        for (const std::string &text : texts)
            out << shown(text);
        return u"{"_s + out.join(u", "_s) + u"}"_s;
    };
    // QTest::toString returns a heap copy, which QCOMPARE frees after printing both sides.
    return QTest::toString(QString::asprintf(
        "decimal %s %s group %s %s sizes %d %d zero U+%04X", qPrintable(shown(format.decimalSeparator)),
        qPrintable(list(format.otherDecimalSeparators)), qPrintable(shown(format.groupSeparator)),
        qPrintable(list(format.otherGroupSeparators)), format.groupSize, format.higherGroupSize,
        unsigned(format.zeroDigit)));
}

} // namespace pricing

namespace {

// What reading gives for text the parser rejects; QString::number never produces it, so it cannot
// pass for a value.
const QString refused = u"refused"_s;

// Seventeen significant digits tell any two doubles apart, so two texts compare equal only when
// the values are the same double.
[[nodiscard]] QString shown(double value) { return QString::number(value, 'g', 17); }

// The value read, as a text that a failed comparison shows plainly.
[[nodiscard]] QString reading(const QString &text, const QLocale &locale)
{
    // The text goes in as UTF-8, and the format is the one numberFormat builds from that same
    // locale.
    const pricing::Result<pricing::Real> result = pricing::textToReal(text.toStdString(),
                                                                      numberFormat(locale));
    return result.ok() ? shown(result.value()) : refused;
}

} // namespace

class NumberFormatTest : public QObject
{
    Q_OBJECT

private slots:
    void followsTheLocale_data();
    void followsTheLocale();
    void readsTheLocalesTexts_data();
    void readsTheLocalesTexts();
    void readsWhatEveryLocaleWrites();
};

void NumberFormatTest::followsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<NumberFormat>("format");

    for (const auto &[locale, format] : testformats::localeFormats()) {
        // An entry with an empty locale name gets no row, here or in readsTheLocalesTexts_data.
        if (!locale.empty())
            QTest::newRow(locale.data()) << QString::fromLatin1(locale) << format;
    }
    // Qt writes pl_PL 1234 567 890 123 456: the first group is not measured.
    QTest::newRow("pl_PL") << u"pl_PL"_s << testformats::localeFormat("nb_NO");
    // The C locale is expected to give the same format as en_US.
    QTest::newRow("C") << u"C"_s << testformats::localeFormat("en_US");
}

void NumberFormatTest::followsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(NumberFormat, format);
    // Compared field by field; on a mismatch toString above prints both formats.
    QCOMPARE(numberFormat(QLocale(locale)), format);
}

void NumberFormatTest::readsTheLocalesTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");

    // Adds one row of hand-typed text, with its own name, the locale, and the expected reading or
    // refused.
    const auto typed = [](const char *name, const QString &locale, const QString &text,
                          const QString &value) { QTest::newRow(name) << locale << text << value; };
    typed("en_US pasted cell", u"en_US"_s, u"36\n"_s, shown(36.0));
    typed("en_US dollar", u"en_US"_s, u"$40"_s, shown(40.0));
    // Under en_US a comma groups digits, and a group of two after it is refused rather than read
    // as a decimal point.
    typed("en_US European decimal", u"en_US"_s, u"1,23"_s, refused);
    typed("de_DE", u"de_DE"_s, u"1.234,5"_s, shown(1234.5));
    typed("fr_FR space bar", u"fr_FR"_s, u"1 234,5"_s, shown(1234.5));
    typed("fr_FR short group", u"fr_FR"_s, u"1 23"_s, refused);
    typed("de_CH apostrophe", u"de_CH"_s, u"1'234.5"_s, shown(1234.5));
    // The locale's own digits with a full stop as decimal separator; the next row expects ASCII
    // digits with commas under ar_EG to be refused.
    typed("ar_EG full stop", u"ar_EG"_s, u"\u0661\u0662\u0663\u0664.\u0665"_s, shown(1234.5));
    typed("ar_EG comma", u"ar_EG"_s, u"1,234.5"_s, refused);
    typed("fa_IR full stop", u"fa_IR"_s, u"\u06F1\u06F2\u06F3\u06F4.\u06F5"_s, shown(1234.5));
    // Under hi_IN both groups of two above the first three and plain groups of three read as the
    // same number.
    typed("hi_IN own grouping", u"hi_IN"_s, u"12,34,567.5"_s, shown(1234567.5));
    typed("hi_IN threes", u"hi_IN"_s, u"1,234,567.5"_s, shown(1234567.5));

    // As Qt writes them, grouped, and the charge as the program writes it.
    for (const testformats::LocaleFormat &entry : testformats::localeFormats()) {
        if (entry.locale.empty())
            continue;
        const QString name = QString::fromLatin1(entry.locale);
        const QLocale locale(name);
        // Qt groups the text and uses the locale's minus sign; the fraction .25 is exact in
        // binary, so the reading matches shown exactly.
        const QString written = locale.toString(-1234567.25, 'f', 2);
        // The written text is part of the row name, so each locale gets its own row, and a failure
        // shows what was read.
        QTest::addRow("%s %s", qPrintable(name), qPrintable(written))
            << name << written << shown(-1234567.25);
        // Money{12'345'678'900} is expected to come back as 1234567.89, that is 12345678900 /
        // 10000 with two decimals.
        const QString charge = QString::fromStdString(
            pricing::formatCharge(pricing::Money{12'345'678'900}, numberFormat(locale)));
        QTest::addRow("%s charge %s", qPrintable(name), qPrintable(charge))
            << name << charge << shown(1234567.89);
    }
}

void NumberFormatTest::readsTheLocalesTexts()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, value);
    // Compares texts rather than doubles, so a failure shows the reading or refused next to what
    // was expected.
    QCOMPARE(reading(text, QLocale(locale)), value);
}

// Every locale Qt knows reads numbers as Qt writes them without grouping: its
// digits, decimal separator and minus sign with any direction marks.
void NumberFormatTest::readsWhatEveryLocaleWrites()
{
    // With all three filters set to Any, matchingLocales lists every locale Qt has data for.
    const QList<QLocale> locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                            QLocale::AnyTerritory);
    // An empty or near-empty list would let the loop pass without checking anything.
    QVERIFY(locales.size() > 100);
    for (QLocale locale : locales) {
        // Ungrouped text checks digits, decimal separator and sign apart from grouping, which the
        // rows above cover per locale.
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        for (const double value : {-1234567.25, 0.5, 36.0}) {
            const QString written = locale.toString(value, 'f', 2);
            // The message names the locale and the text that failed.
            QVERIFY2(reading(written, locale) == shown(value), qPrintable(locale.name() + u": "_s + written));
        }
    }
}

// Only locales and number texts are used, so a QCoreApplication without widgets is enough.
QTEST_GUILESS_MAIN(NumberFormatTest)
#include "numberformat_test.moc"
