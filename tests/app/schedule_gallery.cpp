// Shows the schedules as a user meets them, to look at under Xvfb:
//   schedule_gallery dock [seconds]      the main window with the example project of the tests,
//                                        the schedule dock floating in front (one schedule unused)
//   schedule_gallery schedule [seconds]  the interval dialog editing a schedule of two intervals
//   schedule_gallery grid [seconds]      the interval dialog editing an output grid of three
//                                        intervals
// Home and data folders are temporary; 0 seconds runs until the window is closed.

#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <HYGRION_KeywordList.h>
#include <HYGRION_OutputGrid.h>
#include <HYGRION_Project.h>
#include <HYGRION_Schedule.h>

#include <QtVela_Directories.h>

#include "HyrConstants.h"
#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"
#include "HyrScheduleEditDialog.h"
#include "HyrSettings.h"

namespace {

HYGRION::Interval interval(const char * start, const char * duration, const char * end, const char * step) {
	HYGRION::Interval result;
	const char * texts[] = { start, end, duration, step };
	for (int i = 0; i < HYGRION::Interval::NUM_P; ++i) {
		result.m_para[i].clear();
		if (texts[i] != nullptr)
			result.m_para[i].set(HYGRION::KeywordList::Keyword("Interval::para_t", i), std::string(texts[i]));
	}
	return result;
}

} // namespace


int main(int argc, char ** argv) {
	// the icons, as the program registers them
	Q_INIT_RESOURCE(Hygrion6);
	QTemporaryDir home(QDir::tempPath() + "/hygrion-schedule-gallery-XXXXXX");
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	QApplication::setApplicationName(HYR_APPLICATION_NAME);
	const QString mode = argc > 1 ? QString(argv[1]) : QString("dock");
	const int seconds = argc > 2 ? std::atoi(argv[2]) : 30;
	if (seconds > 0)
		QTimer::singleShot(seconds * 1000, &app, []() {
			if (QWidget * modal = QApplication::activeModalWidget())
				modal->close();
			QApplication::quit();
		});

	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	HyrMainWindow window;
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	handler.createProject();
	if (!handler.read(QString(HYGRION_TEST_DATA_DIR) + "/app/commands.h6p"))
		return 1;
	HYGRION::Schedule spare;
	spare.m_name = "Summer ventilation";
	spare.m_intervals.push_back(interval("152 d", "92 d", nullptr, nullptr));
	handler.project().m_conditions.m_scheduleList.push_back(spare);
	handler.setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);

	if (mode == "dock") {
		window.onUpdateActions();
		window.resize(1580, 960);
		window.show();
		window.onNavigationBarViewChanged(1);
		QDockWidget * dock = window.findChild<QDockWidget *>("ScheduleDockWidget");
		dock->show();
		dock->raise();
		// floating, so that it is seen whole whatever room the window leaves it
		dock->setFloating(true);
		dock->setGeometry(1000, 120, 420, 360);
		return app.exec();
	}
	HyrScheduleEditDialog dialog(nullptr);
	if (mode == "schedule") {
		HYGRION::Schedule schedule = handler.project().m_conditions.m_scheduleList[0];
		dialog.editSchedule(schedule, 0);
	}
	else {
		HYGRION::OutputGrid grid;
		grid.m_name = "Fine at first";
		grid.m_intervals = { interval("0 d", nullptr, "2 d", "10 min"), interval(nullptr, "28 d", nullptr, "1 h"),
							 interval(nullptr, "0 d", nullptr, "1 d") };
		dialog.editOutputGrid(grid, -1);
	}
	return 0;
}
