#ifndef RSC_LoginWidgetH
#define RSC_LoginWidgetH

#include <QString>
#include <QWidget>

class QStringListModel;

namespace Ui {
	class LoginWidget;
}

namespace RSC {

class RemoteSolverClientBase;

/*! The login panel of the remote solver client: server address, port, user name and password,
	login and logout, and the last status lines of the connection.

	Owns no connection: it drives the RemoteSolverClientBase handed to setClientBase(). The
	address list, port, user name, the transport choice and an optional CA certificate file are
	kept in the settings group "RemoteSolverServerLoginData"; the password and its digest never
	leave the login message.
*/
class LoginWidget : public QWidget {
	Q_OBJECT
public:
	explicit LoginWidget(QWidget * parent = nullptr);
	~LoginWidget() override;

	/*! Stores the connection (not owned) and follows its status lines and states. Must be
		called before the buttons are used. */
	void setClientBase(RemoteSolverClientBase * clientBase);

	/*! Reads address list, port, user name, transport choice and CA file from the settings of
		organization/application; the first address becomes the current one. */
	void readSettings(const QString & organization, const QString & application);
	/*! Writes address list, port (when it is a number), user name and the transport choice. */
	void writeSettings();

	/*! Status lines shown, at most the last ten. */
	static const int MAX_STATUS_LINES = 10;

public slots:
	void onAddStatusMessage(QString msg);
	void onConnectionStateChanged(bool connected);
	void onConnectionEstablished();
	void onMessageReceived(int msgType);

private slots:
	void on_pushButtonLogin_clicked();
	void on_pushButtonLogout_clicked();
	void on_lineEditPassword_returnPressed();

private:
	/*! The server address typed or chosen, without leading and trailing blanks. */
	QString serverAddress() const;

	Ui::LoginWidget *		m_ui;
	RemoteSolverClientBase *m_clientBase = nullptr;
	QString					m_organization;
	QString					m_application;
	QStringListModel *		m_addressModel;
	/*! Extra CA certificates (PEM) trusted for the server, from the settings; may be empty. */
	QString					m_caCertificateFile;
};

} // namespace RSC

#endif // RSC_LoginWidgetH
