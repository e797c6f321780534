// Misspellings that once stood in texts shown to users (reports, dialogs, the wizard): none of
// them may come back into any text file of the sources, their tests or the German file.

#include <string>
#include <vector>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

/*! Each misspelling as a pattern (case ignored), with the word it stands for. */
struct Misspelling {
	const char *	m_pattern;
	const char *	m_correct;
};

const Misspelling MISSPELLINGS[] = {
	{ "\\bmosture", "moisture" },
	{ "accumumation", "accumulation" },
	{ "calulation", "calculation" },
	{ "fullfill", "fulfill" },
	{ "criterium", "criterion" },
	{ "\\boccure\\b", "occur" },
	{ "\\bwil\\b", "will" },
	{ "\\brsik", "risk" },
	// old material files name the replacement of a material "DEPRICATED_STATE": that keyword stays
	{ "depricated(?!_state)", "deprecated" },
	{ "\\bcange\\b", "change" },
	{ "required\\.\\.(?!\\.)", "required." },
	{ "contantly", "constantly" },
	{ "accumumlation", "accumulation" },
	{ "outputs\\.These", "outputs. These" },
	{ "4108-3 D \\.7", "4108-3 D.7" },
};

/*! File endings of the text files to look into. */
const QStringList TEXT_FILES = { "*.cpp", "*.h", "*.ui", "*.ts", "*.qrc", "*.py", "*.md", "*.txt", "*.html",
								 "*.svg", "*.xml", "*.h6p", "*.m6", "*.json", "*.sh" };

/*! Folders of the source root that hold no sources of ours: the build folders, version control,
	and the code of others.
*/
bool skipped(const QString & folderName) {
	return folderName.startsWith("build") || folderName.startsWith('.') || folderName == "third_party";
}

/*! The text files of the source tree: those directly in the root and those below its folders
	but the skipped ones (which are never entered: a build folder holds many thousands of files).
*/
QStringList sourceTextFiles(const QString & root) {
	QStringList files;
	const QDir rootDir(root);
	for (const QFileInfo & f : rootDir.entryInfoList(TEXT_FILES, QDir::Files))
		files << f.absoluteFilePath();
	for (const QString & folder : rootDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
		if (skipped(folder))
			continue;
		QDirIterator it(rootDir.filePath(folder), TEXT_FILES, QDir::Files, QDirIterator::Subdirectories);
		while (it.hasNext())
			files << it.next();
	}
	return files;
}

} // namespace


TEST(SourceTexts, NoKnownMisspellings) {
	std::vector<QRegularExpression> patterns;
	for (const Misspelling & m : MISSPELLINGS) {
		patterns.emplace_back(m.m_pattern, QRegularExpression::CaseInsensitiveOption);
		ASSERT_TRUE(patterns.back().isValid()) << m.m_pattern;
	}

	const QString root = HYGRION_SOURCE_DIR;
	// this file names every misspelling
	const QString self = "tests/translations/test_Misspellings.cpp";
	std::string hits;
	const QStringList files = sourceTextFiles(root);
	// the scan has to see the sources: the main program alone has hundreds of files
	EXPECT_GT(files.size(), 1000);
	for (const QString & path : files) {
		const QString relative = QDir(root).relativeFilePath(path);
		if (relative == self)
			continue;
		QFile file(path);
		ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
		int lineNumber = 0;
		while (!file.atEnd()) {
			const QString line = QString::fromUtf8(file.readLine());
			++lineNumber;
			for (std::size_t i = 0; i < patterns.size(); ++i) {
				const QRegularExpressionMatch match = patterns[i].match(line);
				if (match.hasMatch())
					hits += "\n  " + relative.toStdString() + ":" + std::to_string(lineNumber) + ": \""
							+ match.captured().toStdString() + "\" (" + MISSPELLINGS[i].m_correct + ")";
			}
		}
	}
	EXPECT_TRUE(hits.empty()) << "misspelt texts:" << hits;
}
