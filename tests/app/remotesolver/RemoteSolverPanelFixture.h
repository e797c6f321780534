#ifndef RemoteSolverPanelFixtureH
#define RemoteSolverPanelFixtureH

// A login panel and a job list on one connection, as the submission panel puts them together,
// with a stand-in server and recorders of boxes and status lines.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>

#include <RSC_LoginWidget.h>
#include <RSC_RemoteSolverClientBase.h>
#include <RSC_StatusWidget.h>

#include "RemoteSolverStandIn.h"
#include "RemoteSolverTestSupport.h"

namespace rsctest {

/*! A job list that saves results into a chosen file instead of asking. */
class TestStatusWidget : public RSC::StatusWidget {
public:
	QString downloadFileName(int row, const QString & archiveName, const QString & jobPath) override {
		asked.append(QString("%1|%2|%3").arg(row).arg(archiveName, jobPath));
		return target;
	}
	QString target;
	QStringList asked;
};

class Panel : public ::testing::Test {
protected:
	void SetUp() override {
		// each test its own settings file
		static int counter = 0;
		application = QString("RemoteSolverTest%1").arg(++counter);
		login.setClientBase(&client);
		jobs.setClientBase(&client);
		QObject::connect(&client, &RSC::RemoteSolverClientBase::msgReceived, [this](int t) { replies.append(t); });
		QObject::connect(&client, &RSC::RemoteSolverClientBase::connectionStateChanged, [this](bool b) { ready = b; });
	}
	void TearDown() override {
		client.m_tcpSocket->abort();
	}

	/*! The form's child of that object name. */
	template <typename T>
	T * child(QWidget & parent, const char * name) {
		T * w = parent.findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}

	QString settingsFile() const { return QSettings(organization, application).fileName(); }
	void setLoginSetting(const QString & key, const QVariant & value) {
		QSettings s(organization, application);
		s.setValue("RemoteSolverServerLoginData/" + key, value);
	}

	/*! Fills the login form and presses Login; true when the connection becomes ready. */
	bool loginAs(const QString & user, const QString & password, quint16 port) {
		login.readSettings(organization, application);
		jobs.readSettings(organization, application);
		child<QComboBox>(login, "comboBoxServerIP")->setEditText("127.0.0.1");
		child<QLineEdit>(login, "lineEditServerPort")->setText(QString::number(port));
		child<QLineEdit>(login, "lineEditUser")->setText(user);
		child<QLineEdit>(login, "lineEditPassword")->setText(password);
		replies.clear();
		child<QPushButton>(login, "pushButtonLogin")->click();
		waitFor([this]() { return replies.contains(107) || !boxes.boxes.isEmpty()
							   || client.m_tcpSocket->state() == QAbstractSocket::UnconnectedState; });
		return replies.contains(107) && ready;
	}

	/*! Starts a TLS stand-in trusted through the CA file setting. */
	bool listenTls() {
		const Certificates & c = Certificates::instance();
		setLoginSetting("CACertificateFile", c.path("goodca.pem"));
		return c.ok && server.listen(c.path("goodserver.pem"), c.path("goodserver.key"));
	}

	QString statusText() { return child<QPlainTextEdit>(login, "plainTextEditStatus")->toPlainText(); }

	const QString			organization = "HygrionTests";
	QString					application;
	BoxRecorder				boxes;
	standin::Server			server;
	RSC::RemoteSolverClientBase	client;
	RSC::LoginWidget		login;
	TestStatusWidget		jobs;
	QList<int>				replies;
	bool					ready = false;
};

} // namespace rsctest

#endif // RemoteSolverPanelFixtureH
