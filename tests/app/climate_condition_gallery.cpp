// Shows the climate condition dialog, to look at under Xvfb. The project is saved in a temporary
// folder that also holds a table with the columns Time [h], Temp [C], Tsky [C] and RH [%].
//
// Usage: climate_condition_gallery constant|sinus|doublesinus|table|external|new [seconds]
//        (default 30 seconds; 0 runs until closed)

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <HYGRION_ClimateCond.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <QtVela_Directories.h>

#include "HyrClimateConditionEditDialog.h"
#include "HyrConstants.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"

namespace {

using HYGRION::ClimateCond;

// Replaces the whole entry at the index, taking its name from the keyword list so that name and
// index can't drift apart.
void setPara(ClimateCond & cc, ClimateCond::para_t index, double value, const char * unit) {
	cc.m_para[index] = KOR::Parameter(HYGRION::KeywordList::Keyword("ClimateCond::para_t", index), value, unit);
}

// The mode "new" returns before anything is set, so the dialog gets a default-constructed
// condition. The other modes share a name and the temperature type. The last branch takes any mode
// not named earlier, which is "external" here because main rejects unknown ones.
ClimateCond conditionOfMode(const QString & mode) {
	ClimateCond cc;
	if (mode == "new")
		return cc;
	cc.m_name = "Outdoor temperature";
	cc.m_type = ClimateCond::CC_TEMPERATURE;
	if (mode == "constant") {
		cc.m_kind = ClimateCond::CK_CONSTANT;
		setPara(cc, ClimateCond::P_CONSTANT_VALUE, 20, "C");
	}
	else if (mode == "sinus" || mode == "doublesinus") {
		// Both modes fill in the parameters of both oscillations; only the kind differs.
		cc.m_kind = mode == "sinus" ? ClimateCond::CK_SINUS : ClimateCond::CK_DOUBLESINUS;
		setPara(cc, ClimateCond::P_MEAN_VALUE, 10, "C");
		// The amplitudes are temperature differences, hence K, while the mean is a temperature in
		// C.
		setPara(cc, ClimateCond::P_AMPLITUDE1, 4, "K");
		setPara(cc, ClimateCond::P_OSC_PERIOD1, 1, "d");
		setPara(cc, ClimateCond::P_PHASE_SHIFT1, 0.7, "d");
		setPara(cc, ClimateCond::P_AMPLITUDE2, 8, "K");
		setPara(cc, ClimateCond::P_OSC_PERIOD2, 1, "a");
		setPara(cc, ClimateCond::P_PHASE_SHIFT2, 0.67, "a");
	}
	else if (mode == "table") {
		cc.m_kind = ClimateCond::CK_TABULATED_DATA;
		// This has to match the file that main writes below the project folder; move or rename one
		// and the other must follow.
		cc.m_filename = KOR::Path("${Project Directory}/climate/outdoor.tsv?2");
		setPara(cc, ClimateCond::P_SHIFT_VALUE, 1, "K");
		// The Temp column runs from 10 to 15 C, so a limit of 12 C lies inside its range.
		setPara(cc, ClimateCond::P_MAX_CLIPPING_VALUE, 12, "C");
	}
	else {
		cc.m_kind = ClimateCond::CK_EXTERNAL;
		setPara(cc, ClimateCond::P_CONSTANT_VALUE, 20, "C");
	}
	return cc;
}

/*! A day of hourly values: two temperatures and a relative humidity. */
QByteArray table() {
	QByteArray text = "Time [h]\tTemp [C]\tTsky [C]\tRH [%]\n";
	// Both ends are included, giving 25 rows. Temp climbs from 10 at hour 0 to 15 at hour 12 and
	// falls back to 10 at hour 24. Hour 18, for example, gives 10 + 5 * 6 / 12.0 = 12.5, with Tsky
	// -5 + 4 = -1 and RH 78. The divisor 12.0 keeps the division from being cut to whole numbers.
	for (int h = 0; h <= 24; ++h)
		text += QByteArray::number(h) + "\t" + QByteArray::number(10 + 5 * (h > 12 ? 24 - h : h) / 12.0) + "\t"
				+ QByteArray::number(-5 + h % 7) + "\t" + QByteArray::number(60 + h) + "\n";
	return text;
}

} // namespace


int main(int argc, char ** argv) {
	QTemporaryDir home(QDir::tempPath() + "/hygrion-climate-gallery-XXXXXX");
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	QApplication::setApplicationName(HYR_APPLICATION_NAME);
	const QString mode = argc > 1 ? QString(argv[1]) : QString();
	// A missing argument leaves the mode empty, which isn't in the list either, so it also ends in
	// the usage text and exit code 1.
	if (!QStringList({ "constant", "sinus", "doublesinus", "table", "external", "new" }).contains(mode)) {
		std::fprintf(stderr, "Usage: climate_condition_gallery constant|sinus|doublesinus|table|external|new [seconds]\n");
		return 1;
	}
	const int seconds = argc > 2 ? std::atoi(argv[2]) : 30;

	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	HyrProjectHandler handler;
	handler.createProject();
	const QString projectDir = home.path() + "/project";
	// QFile doesn't create folders, so the whole path has to exist before the table is opened for
	// writing.
	QDir().mkpath(projectDir + "/climate");
	QFile file(projectDir + "/climate/outdoor.tsv");
	// The steps run left to right and stop at the first failure, so the project is saved only
	// after the table was written.
	if (!file.open(QIODevice::WriteOnly) || file.write(table()) < 0 || !handler.write(projectDir + "/gallery.h6p")) {
		std::fprintf(stderr, "Cannot write the project.\n");
		return 1;
	}
	// QFile buffers its output; closing it puts the table on disk before the dialog can read it.
	file.close();

	HyrClimateConditionEditDialog dialog(nullptr);
	// There is no app.exec() here: the timer can fire only while edit() below processes events, so
	// it has to be started before that call.
	if (seconds > 0)
		QTimer::singleShot(seconds * 1000, &dialog, [&dialog]() { dialog.reject(); });
	ClimateCond cc = conditionOfMode(mode);
	dialog.edit(cc, -1);
	return 0;
}
