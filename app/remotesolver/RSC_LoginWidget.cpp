/*
 * Leads the user through login and logout at the remote solver server. A click on login sets the
 * transport and opens the connection through the client base, whose connectionEstablished signal
 * then makes the panel send the user name and password digest and wait for the reply. Results come
 * back as message types in onMessageReceived(), and progress is shown through
 * onAddStatusMessage(). setClientBase() has to come before any click, and readSettings() before
 * writeSettings(), because it supplies the organization and application names.
 */
#include "RSC_LoginWidget.h"
#include "ui_RSC_LoginWidget.h"

#include <QCoreApplication>
#include <QIntValidator>
#include <QMessageBox>
#include <QScrollBar>
#include <QSettings>
#include <QSslSocket>
#include <QStringListModel>

#include "RSC_RemoteSolverClientBase.h"
#include "RSC_RemoteSolverClientCommands.h"

namespace RSC {

using namespace RemoteSolverClientCommands;

namespace {

const char * const SETTINGS_GROUP = "RemoteSolverServerLoginData";
const char * const DEFAULT_SERVER = "localhost";
const char * const DEFAULT_PORT = "10000";

} // namespace


LoginWidget::LoginWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::LoginWidget),
	m_addressModel(new QStringListModel(this))
{
	// setupUi() also connects the on_<object>_<signal> slots by name, so renaming a button or the
	// password field in the form without its slot silently cuts the connection.
	m_ui->setupUi(this);
	m_ui->lineEditPassword->setEchoMode(QLineEdit::Password);
	m_ui->lineEditServerPort->setValidator(new QIntValidator(1, 65535, this));
	m_ui->plainTextEditStatus->setCenterOnScroll(true);
	m_ui->comboBoxServerIP->setModel(m_addressModel);
}


LoginWidget::~LoginWidget() {
	delete m_ui;
}


// Each call adds connections and removes none, so a second call with the same client base would
// show its status messages twice.
void LoginWidget::setClientBase(RemoteSolverClientBase * clientBase) {
	m_clientBase = clientBase;
	connect(m_clientBase, &RemoteSolverClientBase::addStatusMessage, this, &LoginWidget::onAddStatusMessage);
	connect(m_clientBase, &RemoteSolverClientBase::connectionStateChanged, this, &LoginWidget::onConnectionStateChanged);
	connect(m_clientBase, &RemoteSolverClientBase::connectionEstablished, this, &LoginWidget::onConnectionEstablished);
}


void LoginWidget::readSettings(const QString & organization, const QString & application) {
	m_organization = organization;
	m_application = application;
	QSettings settings(m_organization, m_application);
	settings.beginGroup(SETTINGS_GROUP);
	// The default applies only when the key is absent. A stored empty list stays empty, and the
	// index -1 then selects nothing.
	m_addressModel->setStringList(settings.value("IPAddresses", QStringList{DEFAULT_SERVER}).toStringList());
	m_ui->comboBoxServerIP->setCurrentIndex(m_addressModel->rowCount() > 0 ? 0 : -1);
	m_ui->lineEditServerPort->setText(settings.value("Port", DEFAULT_PORT).toString());
	m_ui->lineEditUser->setText(settings.value("UserName", QString()).toString());
	m_ui->checkBoxUnencrypted->setChecked(settings.value("UseUnencryptedConnection", false).toBool());
	m_caCertificateFile = settings.value("CACertificateFile", QString()).toString();
}


void LoginWidget::writeSettings() {
	Q_ASSERT(!m_organization.isEmpty());
	QSettings settings(m_organization, m_application);
	settings.beginGroup(SETTINGS_GROUP);
	settings.setValue("IPAddresses", m_addressModel->stringList());
	// Text that is no number, such as an empty field, leaves the stored port as it was.
	bool ok = false;
	const unsigned int port = m_ui->lineEditServerPort->text().toUInt(&ok);
	if (ok)
		settings.setValue("Port", port);
	settings.setValue("UserName", m_ui->lineEditUser->text());
	settings.setValue("UseUnencryptedConnection", m_ui->checkBoxUnencrypted->isChecked());
	// the CA file is set by the administrator in the settings; it is only read here
}


QString LoginWidget::serverAddress() const {
	return m_ui->comboBoxServerIP->currentText().trimmed();
}


void LoginWidget::onAddStatusMessage(QString msg) {
	// The text field itself is the store of the lines. With ten lines shown, a one-line message
	// makes eleven, and mid(1) drops the oldest.
	QStringList lines = m_ui->plainTextEditStatus->toPlainText().split('\n');
	lines.append(msg);
	if (lines.size() > MAX_STATUS_LINES)
		lines = lines.mid(lines.size() - MAX_STATUS_LINES);
	// Splitting an empty field yields one empty string; dropping blank lines keeps it from showing
	// above the first message.
	QStringList shown;
	for (const QString & l : lines)
		if (!l.trimmed().isEmpty())
			shown.append(l);
	m_ui->plainTextEditStatus->setPlainText(shown.join('\n'));
	// setPlainText() puts the cursor back at the start, so it is moved to the end to keep the
	// newest line in view.
	m_ui->plainTextEditStatus->moveCursor(QTextCursor::End);
	m_ui->plainTextEditStatus->ensureCursorVisible();
}


void LoginWidget::onConnectionStateChanged(bool connected) {
	m_ui->pushButtonLogin->setEnabled(!connected);
	m_ui->pushButtonLogout->setEnabled(connected);
}


void LoginWidget::onConnectionEstablished() {
	Q_ASSERT(m_clientBase != nullptr);
	// Disabled before the events are processed below, so that a click waiting in the queue cannot
	// start a second login.
	m_ui->pushButtonLogin->setEnabled(false);
	onAddStatusMessage(tr("Connected"));
	QCoreApplication::processEvents();
	// the digest lives only in this call and in the login message
	if (sendLogin(*m_clientBase->m_tcpSocket, m_ui->lineEditUser->text(),
				  passwordDigest(m_ui->lineEditPassword->text())))
	{
		m_clientBase->waitForReply(false);
	}
	else {
		QMessageBox::critical(this, tr("Login failure"), tr("Error sending login message."));
		onAddStatusMessage(tr("Not connected"));
	}
}


// setClientBase() does not connect this slot; the reply types have to be passed to it separately.
// Types other than the two handled here are ignored.
void LoginWidget::onMessageReceived(int msgType) {
	if (msgType == MT_LOGIN_OK)
		onAddStatusMessage(tr("Login successful"));
	else if (msgType == MT_LOGGED_OUT) {
		onAddStatusMessage(tr("Logged out"));
		m_ui->pushButtonLogin->setEnabled(true);
	}
}


void LoginWidget::on_pushButtonLogin_clicked() {
	Q_ASSERT(m_clientBase != nullptr);
	const QString address = serverAddress();
	QStringList addresses = m_addressModel->stringList();
	if (!address.isEmpty() && !addresses.contains(address)) {
		// A new address goes to the front, where readSettings() will preselect it next time; a
		// known one keeps its place. Inserting the row can change the combo box text, hence the
		// copy taken above and the index set again below.
		m_addressModel->insertRows(0, 1);
		m_addressModel->setData(m_addressModel->index(0), address);
		m_ui->comboBoxServerIP->setCurrentIndex(0);
	}
	if (m_clientBase->m_tcpSocket->state() == QAbstractSocket::ConnectedState) {
		QMessageBox::critical(this, tr("Already connected"), tr("Already connected, logout first."));
		return;
	}
	m_ui->pushButtonLogin->setEnabled(true);
	onAddStatusMessage(tr("Connecting to server..."));
	const bool encrypted = !m_ui->checkBoxUnencrypted->isChecked();
	if (!encrypted)
		onAddStatusMessage(tr("Warning: unencrypted connection, the login can be read on the network."));
	// Lets the status lines appear before the connection attempt begins.
	QCoreApplication::processEvents();
	// The transport has to be set before connecting, as it decides how the connection is opened.
	m_clientBase->setTransport(encrypted, m_caCertificateFile);
	const quint16 port = static_cast<quint16>(m_ui->lineEditServerPort->text().toInt());
	m_clientBase->connectToServer(address, port);
	// Without a preceding readSettings() there is no organization name to store under, so nothing
	// is saved. The entries are written without checking whether the login succeeded.
	if (!m_organization.isEmpty())
		writeSettings();
}


void LoginWidget::on_pushButtonLogout_clicked() {
	Q_ASSERT(m_clientBase != nullptr);
	if (m_clientBase->m_tcpSocket->state() == QAbstractSocket::ConnectedState) {
		if (sendCommand(*m_clientBase->m_tcpSocket, MT_LOGOUT))
			m_clientBase->waitForReply(false);
	}
	else
		QMessageBox::critical(this, tr("Not connected"), tr("Login and connection required."));
}


void LoginWidget::on_lineEditPassword_returnPressed() {
	m_ui->pushButtonLogin->setFocus();
	on_pushButtonLogin_clicked();
}

} // namespace RSC
