// Fuzz target of the report sketch settings file reader (".rps" beside a project file): the
// bytes are the file. A store that reads is written, the written file reads back, and written
// again it gives the same bytes. Every comment and processing instruction kept from the file
// stands in what is written and is kept again when that is read.

#include <algorithm>
#include <string>
#include <vector>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <KOR_Exception.h>

#include <HyrReportSettings.h>

#include "FuzzSupport.h"

namespace {

/*! The application object the report settings' font needs, on the offscreen platform, without
	messages.
*/
void ensureApplication() {
	if (QApplication::instance() != nullptr)
		return;
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
	static int argc = 1;
	static char name[] = "fuzz_sketch_settings";
	static char * argv[] = { name, nullptr };
	static QApplication * app = new QApplication(argc, argv);
	(void)app;
}

/*! Writes the store into 'file' (with no earlier file or backup beside it) and returns the
	bytes written.
*/
QByteArray written(const HyrReportSettings & settings, const QString & file) {
	QFile::remove(file);
	QFile::remove(file + ".bak");
	fuzz::check(settings.writeSketch2D(file));
	QFile f(file);
	fuzz::check(f.open(QIODevice::ReadOnly));
	return f.readAll();
}

/*! The comments and instructions kept from the file read, as they are printed, sorted (groups
	that go to the same place may change their order once).
*/
std::vector<std::string> keptNodes(const HyrReportSettings & settings) {
	std::vector<std::string> nodes = settings.m_sketchComments.insideRoot();
	const std::vector<std::string> outside = settings.m_sketchComments.outsideRoot();
	nodes.insert(nodes.end(), outside.begin(), outside.end());
	std::sort(nodes.begin(), nodes.end());
	return nodes;
}

} // namespace


extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	ensureApplication();
	fuzz::quietMessages();
	static fuzz::MemoryFile input;
	if (!input.write(fuzz::text(data, size)))
		return 0;
	static QTemporaryDir folder;
	fuzz::check(folder.isValid());

	HyrReportSettings settings;
	try {
		if (!settings.readSketch2D(QString::fromStdString(input.path())))
			return 0;
	}
	catch (KOR::Exception &) {
		return 0;
	}
	// an empty store writes nothing
	if (settings.m_sketchSettings.empty())
		return 0;

	const QString first = folder.filePath("first.rps");
	const QByteArray bytes = written(settings, first);
	HyrReportSettings again;
	try {
		fuzz::check(again.readSketch2D(first));
	}
	catch (KOR::Exception &) {
		fuzz::check(false);
	}
	fuzz::check(written(again, folder.filePath("second.rps")) == bytes);

	// what the user wrote stays: each kept node is written, and kept again
	const std::vector<std::string> kept = keptNodes(settings);
	for (const std::string & node : kept)
		fuzz::check(bytes.toStdString().find(node) != std::string::npos);
	fuzz::check(keptNodes(again) == kept);
	fuzz::check(again.m_sketchComments.lostNodes().empty());
	return 0;
}
