// Opens the login panel and the job list on one connection to a stand-in server (plain TCP on
// 127.0.0.1, with the unencrypted opt-in), logs in as the test account and refreshes the job
// list, so that both can be looked at in a real window. Closes itself after the given seconds
// (default 20).

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <RSC_LoginWidget.h>
#include <RSC_RemoteSolverClientBase.h>
#include <RSC_StatusWidget.h>

#include "RemoteSolverStandIn.h"

int main(int argc, char ** argv) {
	QTemporaryDir settingsDir;
	QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
	QApplication app(argc, argv);
	const int seconds = argc > 1 ? QString(argv[1]).toInt() : 20;

	standin::Server server;
	if (!server.listen())
		return 1;
	{
		QSettings s("HygrionLook", "RemoteSolver");
		s.setValue("RemoteSolverServerLoginData/IPAddresses", QStringList{"127.0.0.1", "localhost"});
		s.setValue("RemoteSolverServerLoginData/Port", server.port());
		s.setValue("RemoteSolverServerLoginData/UserName", "anna");
		s.setValue("RemoteSolverServerLoginData/UseUnencryptedConnection", true);
	}

	QWidget window;
	window.setWindowTitle("Remote solver");
	auto * layout = new QVBoxLayout(&window);
	auto * client = new RSC::RemoteSolverClientBase(&window);
	client->hide();
	auto * login = new RSC::LoginWidget(&window);
	auto * jobs = new RSC::StatusWidget(&window);
	layout->addWidget(login);
	layout->addWidget(jobs, 1);
	login->setClientBase(client);
	jobs->setClientBase(client);
	login->readSettings("HygrionLook", "RemoteSolver");
	jobs->readSettings("HygrionLook", "RemoteSolver");
	window.resize(900, 650);
	window.show();

	login->findChild<QLineEdit *>("lineEditPassword")->setText("secret");
	QObject::connect(client, &RSC::RemoteSolverClientBase::msgReceived, jobs, [jobs](int type) {
		if (type == 107)	// the solver list ends the login
			QTimer::singleShot(0, jobs, &RSC::StatusWidget::on_pushButtonStatus_clicked);
	});
	QTimer::singleShot(300, login, [login]() { login->findChild<QPushButton *>("pushButtonLogin")->click(); });
	QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
	return app.exec();
}
