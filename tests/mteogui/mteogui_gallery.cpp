// Shows the climate location widget on a small climate database of its own, for looking at it
// under a real X server:
//   mteogui_gallery [database|file|none|table] [seconds]
// "database" (default) selects a database station, "file" shows a climate file of the user,
// "none" no climate data, "table" the climate table dialog on a year of data with a few missing
// and implausible values. With seconds the program ends by itself after that time. Signals of
// the widget are printed. The station list is served by a small server on 127.0.0.1.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <KOR_Path.h>
#include <MTEOGUI_ClimateLocationWidget.h>
#include <MTEOGUI_ClimateTableViewDialog.h>
#include <MTEO_ClimateDataLoader.h>

namespace {

typedef MTEO::ClimateDataLoader CDL;

/*! One year of hourly data of a mid-European climate: daily and annual waves. */
CDL syntheticYear(double meanTemperature, double latitude, double longitude, int timeZone, const char * city) {
	const double PI = 3.14159265358979;
	CDL c;
	// All columns get their full length first, because the loop below assigns by index and does
	// not append.
	for (auto & column : c.m_data)
		column.resize(CDL::HOURS_PER_YEAR);
	for (unsigned int h = 0; h < CDL::HOURS_PER_YEAR; ++h) {
		// The peak lies at h = 4800, which is day 200 counted from 0; half a year away the value
		// is -1. With a mean of 9.5 the temperature therefore stays between -3.5 and 22.5.
		const double year = std::cos(2 * PI * (h / 24.0 - 200) / 365);	// 1 in July
		const double day = std::cos(2 * PI * ((h % 24) - 14) / 24.0);	// 1 at 14:00
		// The annual term changes the length of the day: in midsummer the sum is positive between
		// 6:00 and 18:00, in midwinter (cosine minus 0.6) only from 9:00 to 15:00. Without the
		// lower bound of 0 the radiation would turn negative at night.
		const double sun = std::max(0.0, std::cos(2 * PI * ((h % 24) - 12) / 24.0) - 0.3 + 0.3 * year);
		c.m_data[CDL::Temperature][h] = meanTemperature + 9 * year + 4 * day;
		// The amplitudes add up to 23, so the humidity stays within 52 and 98 and cannot pass 100
		// %.
		c.m_data[CDL::RelativeHumidity][h] = 75 - 10 * day - 5 * year + 8 * std::sin(h * 0.37);
		c.m_data[CDL::SWRadiationDirect][h] = 600 * sun * (0.6 + 0.4 * std::sin(h * 0.011));
		c.m_data[CDL::SWRadiationDiffuse][h] = 180 * sun;
		// Turns by 7 degrees an hour and wraps below 360: hour 52 gives 364, stored as 4.
		c.m_data[CDL::WindDirection][h] = std::fmod(h * 7.0, 360.0);
		c.m_data[CDL::WindVelocity][h] = 3 + 2 * std::sin(h * 0.05);
		c.m_data[CDL::LWRadiationSkyEmission][h] = 300 + 40 * year + 10 * day;
		c.m_data[CDL::GasPressure][h] = 101325;
		// The first 5 hours of every 97 are wet, with 0.3 to 1.3. As 97 is 4 * 24 + 1, each wet
		// spell starts one hour later in the day than the one before.
		c.m_data[CDL::RainFluxHorizontal][h] = (h % 97 < 5) ? 0.8 + 0.5 * std::sin(h * 0.3) : 0;
	}
	c.m_city = std::string("EN: ") + city;
	c.m_country = "EN: Germany |DE: Deutschland";
	c.m_source = "Synthetic year of the gallery";
	c.m_comment = "Daily and annual waves\nno measured data";
	c.m_latitude = latitude;
	c.m_longitude = longitude;
	c.m_elevation = 81.4;
	c.m_timeZone = timeZone;
	return c;
}

/*! Answers every request with an empty station list. */
class StationListServer {
public:
	StationListServer() {
		// Port 0 lets the system pick a free port, so url() has a usable port only after this
		// call.
		m_server.listen(QHostAddress::LocalHost, 0);
		QObject::connect(&m_server, &QTcpServer::newConnection, [this]() {
			// One signal can stand for several waiting connections, hence the loop until none is
			// left.
			while (QTcpSocket * socket = m_server.nextPendingConnection()) {
				QObject::connect(socket, &QTcpSocket::readyRead, [socket]() {
					socket->readAll();
					// Content-Length has to match the body, here the two bytes of "[]".
					socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n[]");
					socket->disconnectFromHost();
				});
				// The socket is the sender of this signal, so it is deleted later from the event
				// loop and not inside its own signal.
				QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
			}
		});
	}
	QString url() const { return QString("http://127.0.0.1:%1").arg(m_server.serverPort()); }
private:
	QTcpServer m_server;
};

} // namespace


int main(int argc, char ** argv) {
	QApplication app(argc, argv);
	const QString mode = argc > 1 ? QString(argv[1]) : QString("database");
	// Removes the folder with all climate files when main returns; declared before the widget, it
	// outlives it.
	QTemporaryDir dir;
	const QString root = dir.path();
	for (const char * sub : {"standard/Europe/Germany", "standard/Europe/Norway", "user/Mine", "project"})
		QDir(root).mkpath(sub);
	const std::string r = root.toStdString();
	// The same file name is spelled out again in the default mode below; both must be changed
	// together.
	syntheticYear(9.5, 52.38, 13.06, 1, "Potsdam")
		.writeClimateDataKOR(KOR::Path(r + "/standard/Europe/Germany/DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m.c6b"));
	syntheticYear(6, 59.91, 10.75, 1, "Oslo").writeClimateDataKOR(KOR::Path(r + "/standard/Europe/Norway/Oslo.c6b"));
	CDL noRain = syntheticYear(11, 48.14, 11.58, 1, "Munich");
	// Gives one station a whole column of the missing value marker.
	noRain.m_data[CDL::RainFluxHorizontal].assign(CDL::HOURS_PER_YEAR, -9999);
	noRain.writeClimateDataKOR(KOR::Path(r + "/standard/Europe/Germany/Munich.c6b"));
	syntheticYear(12, 50.94, 6.96, 1, "Cologne").writeClimateDataKOR(KOR::Path(r + "/user/Mine/Cologne.c6b"));
	syntheticYear(14, 45.46, 9.19, 1, "Milan").writeClimateDataKOR(KOR::Path(r + "/project/Milan.c6b"));

	StationListServer server;
	MTEOGUI::Settings settings;
	settings.m_climateDBDir = root + "/standard";
	settings.m_userClimateDBDir = root + "/user";
	settings.m_climateServerURL = server.url();
	settings.m_dontUseNativeDialogs = true;

	if (mode == "table") {
		CDL year = syntheticYear(9.5, 52.38, 13.06, 1, "Potsdam");
		year.m_city = "Potsdam";
		year.m_data[CDL::Temperature][2] = -9999;
		year.m_data[CDL::SWRadiationDirect][5] = 1600;
		year.m_data[CDL::RelativeHumidity][7] = -9999;
		// Comes after the three edits above, so that the check bits are computed from the changed
		// values.
		year.updateCheckBits();
		MTEOGUI::ClimateTableViewDialog dlg;
		// Has to be set before show(), which returns only with the dialog's result. Text that is
		// no number counts as 0 and closes the dialog at once.
		if (argc > 2)
			QTimer::singleShot(QString(argv[2]).toInt() * 1000, &dlg, &QDialog::accept);
		const int result = dlg.show(&year);
		std::printf("dialog result %d, temperature of row 2: %g\n", result, year.m_data[CDL::Temperature][2]);
		return 0;
	}

	MTEOGUI::ClimateLocationWidget widget;
	widget.setupUI(settings);
	const KOR::Path project(r + "/project/wall.h6p");
	widget.setProjectPath(project);
	// Both paths name the same file, once with a placeholder and once resolved. Any unknown mode
	// ends in the last branch, the database station.
	if (mode == "file")
		widget.updateFromProject(project, KOR::Path("${Project Directory}/Milan.c6b"), KOR::Path(r + "/project/Milan.c6b"),
								 MTEOGUI::CS_RelativePath);
	else if (mode == "none")
		widget.updateFromProject(project, KOR::Path(), MTEOGUI::CS_None);
	else
		widget.updateFromProject(project,
			KOR::Path("${Climate Database}/Europe/Germany/DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m.c6b"),
			KOR::Path(r + "/standard/Europe/Germany/DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m.c6b"),
			MTEOGUI::CS_Database);

	// Connected after updateFromProject(), so signals sent while the widget is first filled are
	// not printed.
	QObject::connect(&widget, &MTEOGUI::ClimateLocationWidget::climateDataPathChanged, [](const QString & path) {
		std::printf("climateDataPathChanged '%s'\n", qPrintable(path));
		// Shows the line at once even if the output goes to a pipe or a file.
		std::fflush(stdout);
	});
	QObject::connect(&widget, &MTEOGUI::ClimateLocationWidget::albedoChanged, [](double albedo) {
		std::printf("albedoChanged %g\n", albedo);
		std::fflush(stdout);
	});
	widget.setWindowTitle("Climate location - " + mode);
	widget.resize(1280, 900);
	widget.show();
	if (argc > 2)
		QTimer::singleShot(QString(argv[2]).toInt() * 1000, &app, &QApplication::quit);
	// The station list server lives in this thread too and can answer only while events are
	// processed.
	return app.exec();
}
