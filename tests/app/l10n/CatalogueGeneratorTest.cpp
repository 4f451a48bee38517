// The generator refuses data with gaps, so a missing translation can never reach the program.
#include "QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the generator as a separate process on small JSON files in a temporary directory and checks
// its exit code, its error output and the files it leaves. The fixture's generate() writes
// data.json and reports the result, and text() supplies a small complete data set that a test can
// spoil in one place. GoogleTest builds a new fixture for each test, so no output directory is
// shared between them.
class CatalogueGeneratorTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;

    // Runs the generator on one data file with the given content; returns its exit code and error output.
    std::pair<int, QString> generate(const QByteArray& data)
    {
        const QString path = dir.filePath("data.json");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(data);
        file.close();
        QProcess process;
        // The output directory comes first, then the data files.
        process.start(TAMBRIX_L10N_GENERATOR, {dir.filePath("out"), path});
        // False after 30 seconds or if the program could not start, so a hanging generator fails
        // the test instead of blocking it.
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
    }
};

// Puts both texts into the JSON unescaped, so a line break has to arrive as the JSON escape,
// written "\\n" in C++.
QByteArray text(const char* en, const char* de)
{
    return QByteArray(R"({"texts": {"doneTitle": {"en": ")") + en + R"(", "de": ")" + de
        + R"(", "es": "Listo", "ja": "完了", "pt": "Concluído"}}})";
}

} // namespace

TEST_F(CatalogueGeneratorTest, writesTheCatalogueForCompleteData)
{
    const auto [code, errors] = generate(text("Done", "Fertig"));
    EXPECT_EQ(code, 0) << errors.toStdString();
    for (const char* name : {"AppLocalizations.h", "AppLocalizationsDe.cpp", "LocationTables.cpp"})
        EXPECT_TRUE(QFile::exists(QDir(dir.filePath("out")).filePath(name))) << name;
}

TEST_F(CatalogueGeneratorTest, refusesFaultyData)
{
    const struct
    {
        const char* name;
        QByteArray data;
        // Only a part of the error output. For malformed JSON it is the file name that generate()
        // chose.
        const char* complaint;
    } cases[] = {
        {"emptyText", text("Done", ""), "empty de text"},
        {"missingLanguage", R"({"texts": {"doneTitle": {"en": "Done", "de": "Fertig", "es": "Listo", "ja": "完了"}}})", "no pt text"},
        {"otherLineBreaks", text("Two\\nlines", "Eine Zeile"), "line breaks"},
        {"malformedJson", R"({"texts": {"doneTitle": )", "data.json"},
        {"unknownArgument",
         R"({"messages": {"m": {"params": [{"name": "n", "type": "int"}], "en": "{x}", "de": "{n}", "es": "{n}", "ja": "{n}", "pt": "{n}"}}})",
         "unknown argument {x}"},
        {"unknownType",
         R"({"messages": {"m": {"params": [{"name": "n", "type": "real"}], "en": "{n}", "de": "{n}", "es": "{n}", "ja": "{n}", "pt": "{n}"}}})",
         "unknown parameter type"},
        {"regionsOfAnUnknownCountry", R"({"regions": {"ZZ": [["A", "Alpha"]]}})", "unknown country ZZ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [code, errors] = generate(c.data);
        EXPECT_NE(code, 0);
        EXPECT_TRUE(errors.contains(c.complaint)) << errors.toStdString();
    }
}

TEST_F(CatalogueGeneratorTest, refusesAKeyDefinedTwice)
{
    const QString second = dir.filePath("second.json");
    QFile file(second);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text("Done", "Fertig"));
    file.close();
    // Shows that the data is accepted on its own and leaves data.json behind for the second run,
    // so the later refusal can only come from the repeated key.
    const auto [firstCode, firstErrors] = generate(text("Done", "Fertig"));
    ASSERT_EQ(firstCode, 0) << firstErrors.toStdString();

    QProcess process;
    process.start(TAMBRIX_L10N_GENERATOR, {dir.filePath("out"), dir.filePath("data.json"), second});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains("defined twice"));
}
