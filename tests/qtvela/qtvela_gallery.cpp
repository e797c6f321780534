#include <cstdio>

#include <QApplication>
#include <QCryptographicHash>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <KOR_MultiLanguageString.h>

#include <QtVela_ActiveLabel.h>
#include <QtVela_AspectRatioBitmapLabel.h>
#include <QtVela_AutoUpdater.h>
#include <QtVela_BrowseFilenameWidget.h>
#include <QtVela_ClickableLabel.h>
#include <QtVela_ColorButton.h>
#include <QtVela_ColorEditWidget.h>
#include <QtVela_ComboBoxCountries.h>
#include <QtVela_ComboBoxFontSize.h>
#include <QtVela_DateTimeInputDialog.h>
#include <QtVela_Directories.h>
#include <QtVela_DoubleWidgetBase.h>
#include <QtVela_IconButton.h>
#include <QtVela_LanguageHandler.h>
#include <QtVela_LanguageStringEditDialog3.h>
#include <QtVela_LanguageStringEditWidget1.h>
#include <QtVela_Settings.h>
#include <QtVela_Style.h>
#include <QtVela_WorkerThreadCommandLineTool.h>
#include <QtVela_WorkerThreadProgressDialog.h>

namespace {

/*! Reads 120 "material files", one every 50 ms. */
class GalleryWorker : public QtVela::WorkerThread {
public:
	int max() const override { return 120; }
	void run() override {
		for (int i = 1; i <= max() && !m_stopRequested; ++i) {
			emit progress(i, QString("Reading material file %1 of %2 ...").arg(i).arg(max()));
			msleep(50);
		}
	}
};

/*! Answers every request on 127.0.0.1 with the update text or, for the installer's name, the
	installer; what the update check of the gallery asks.
*/
class GalleryUpdateServer {
public:
	GalleryUpdateServer() {
		const QByteArray installer = "HYGRION-GALLERY-INSTALLER\n";
		m_server.listen(QHostAddress::LocalHost, 0);
		QObject::connect(&m_server, &QTcpServer::newConnection, [this, installer]() {
			QTcpSocket * socket = m_server.nextPendingConnection();
			QObject::connect(socket, &QTcpSocket::readyRead, [socket, installer]() {
				const QByteArray request = socket->readAll();
				const QByteArray body = request.contains("Setup_") ? installer : updateText(installer);
				socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
							  + "\r\nConnection: close\r\n\r\n" + body);
				socket->disconnectFromHost();
			});
		});
	}
	QString url() const { return QString("http://127.0.0.1:%1/update.txt").arg(m_server.serverPort()); }

private:
	static QByteArray updateText(const QByteArray & installer) {
		return "linux:Setup_6.1.9_x64.tar.gz\nlinux-sha256:"
			+ QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex()
			+ "\n---HeaderEnd---\n"
			  "Hygrion 6 update information\n"
			  "CHANGES\n"
			  "[lang:en]\n"
			  "<h3>Hygrion 6.1.9</h3><ul>"
			  "<li>Grid generation: stretched steps from both sides of a layer.</li>"
			  "<li>Climate conditions: leap years in hourly weather files are read correctly.</li>"
			  "<li>Results: faster export of profile outputs.</li></ul>"
			  "<p>Details on <a href=\"https://www.example.org/hygrion/changes.html\">the project pages</a>.</p>\n"
			  "[lang:de]\n"
			  "<h3>Hygrion 6.1.9</h3><ul>"
			  "<li>Gittererzeugung: gestreckte Schritte von beiden Seiten einer Schicht.</li>"
			  "<li>Klimarandbedingungen: Schaltjahre in stündlichen Wetterdateien werden richtig gelesen.</li>"
			  "<li>Ergebnisse: schnellerer Export von Profilausgaben.</li></ul>\n";
	}

	QTcpServer	m_server;
};

} // namespace

int showInputWidgets(QApplication & app);
int showMaterialPanel(QApplication & app);
int showSections(QApplication & app);
int showConstruction(QApplication & app);
int showMsgBox(QApplication & app);
int showView(QApplication & app);
int showRichText(QApplication & app);
int showGeneralWidgets(QApplication & app, const QString & what);
int showReportTable(QApplication & app);
int showReportPreview(QApplication & app);

/*! Shows one window of the widget library for a person to look at (not run by the tests):
		qtvela_gallery question [lang]   the suppressible question box
		qtvela_gallery message [lang]    the suppressible information box
		qtvela_gallery inputs [lang]     the input widgets (qtvela_gallery_inputs.cpp)
		qtvela_gallery progress [lang]   the progress window of a worker thread (120 steps)
		qtvela_gallery busy [lang]       the progress window of a command-line tool (busy bar)
		qtvela_gallery update [lang]     an interactive update check offering 6.1.9 to 6.1.8
										 (served by the program itself on 127.0.0.1)
		qtvela_gallery noupdate [lang]   the same check from 6.1.9: the no-update window
		qtvela_gallery widgets           the small widgets: colours, countries, font sizes, labels,
										 icon buttons, file name, multi-language line, double widget
		qtvela_gallery languages         the three-language dialog
		qtvela_gallery date              the date input dialog
		qtvela_gallery materials [lang]  the material selection panel (qtvela_gallery_materials.cpp)
		qtvela_gallery sections          feature and expandable sections, file tree, flex layout
										 (qtvela_gallery_sections.cpp)
		qtvela_gallery msgbox            message box with details and a recommended button
		qtvela_gallery view              view with west, east and south panels, north panel, smart
										 labels (qtvela_gallery_views.cpp)
		qtvela_gallery richtext          the rich-text editor
		qtvela_gallery toolbox           tool box, tool-tip widgets, cell icons, thumbnail, tree
										 (qtvela_gallery_general.cpp)
		qtvela_gallery editor            the line-numbered editor with a data file
		qtvela_gallery reportpreview     the report preview dialog on the sample report
										 (qtvela_gallery_reportpreview.cpp)
	With a language id ("de"), its translation is installed first (from ../resources/translations
	next to the program). The program uses a settings store of its own in a temporary folder.
*/
namespace {

/*! A window with one of each small widget. */
int showWidgets() {
	QWidget window;
	window.setWindowTitle("QtVela widgets");
	QFormLayout * form = new QFormLayout(&window);

	QtVela::ColorEditWidget * colorEdit = new QtVela::ColorEditWidget("Background colour:", &window);
	colorEdit->setColor(QColor("#416fce"));
	colorEdit->setDontUseNativeDialog(true);
	form->addRow("ColorEditWidget", colorEdit);

	QWidget * buttons = new QWidget(&window);
	QHBoxLayout * buttonRow = new QHBoxLayout(buttons);
	buttonRow->setContentsMargins(0, 0, 0, 0);
	const QColor colors[] = {QColor("#ffaa00"), QColor("#45ad45"), QColor(), QColor("#aa55ff"), QColor("#ff007f")};
	for (int i = 0; i < 5; ++i) {
		QtVela::ColorButton * b = new QtVela::ColorButton(buttons);
		b->setColor(colors[i]);
		b->setFixedSize(i == 4 ? QSize(32, 32) : QSize(40, 24));
		if (i == 3)
			b->setReadOnly(true);
		buttonRow->addWidget(b);
	}
	QtVela::ColorButton * disabled = new QtVela::ColorButton(buttons);
	disabled->setFixedSize(40, 24);
	disabled->setEnabled(false);
	buttonRow->addWidget(disabled);
	buttonRow->addStretch(1);
	form->addRow("ColorButton (normal, invalid, read-only, 32x32, disabled)", buttons);

	QtVela::ComboBoxCountries * countries = new QtVela::ComboBoxCountries(&window);
	countries->setCountry("at", false);
	form->addRow("ComboBoxCountries", countries);
	QtVela::ComboBoxFontSize * sizes = new QtVela::ComboBoxFontSize(&window);
	form->addRow("ComboBoxFontSize", sizes);

	QWidget * dark = new QWidget(&window);
	dark->setAutoFillBackground(true);
	QPalette pal = dark->palette();
	pal.setColor(QPalette::Window, QColor("#212124"));
	pal.setColor(QPalette::WindowText, QColor("#e0e0e0"));
	dark->setPalette(pal);
	QHBoxLayout * darkRow = new QHBoxLayout(dark);
	darkRow->addWidget(new QtVela::ActiveLabel(QString("Heat transport (ActiveLabel)")));
	QtVela::ClickableLabel * active = new QtVela::ClickableLabel(0, "Materials (active)", dark);
	active->setActive(true);
	darkRow->addWidget(active);
	darkRow->addWidget(new QtVela::ClickableLabel(1, "Climate", dark));
	QtVela::IconButton * up = new QtVela::IconButton(dark);
	up->setNormalIcons(QPixmap(":/gfx/featureWidget/moveButtons_16x16/up.png"),
					   QPixmap(":/gfx/featureWidget/moveButtons_16x16/up.png"),
					   QPixmap(":/gfx/featureWidget/moveButtons_16x16/up-disabled.png"));
	darkRow->addWidget(up);
	QtVela::IconButton * down = new QtVela::IconButton(dark);
	down->setNormalIcons(QPixmap(":/gfx/featureWidget/moveButtons_16x16/down.png"),
						 QPixmap(":/gfx/featureWidget/moveButtons_16x16/down.png"),
						 QPixmap(":/gfx/featureWidget/moveButtons_16x16/down-disabled.png"));
	down->setEnabled(false);
	darkRow->addWidget(down);
	darkRow->addStretch(1);
	form->addRow("Labels, icon buttons", dark);

	QPixmap picture(200, 100);
	picture.fill(QColor("#d6e9ff"));
	{
		QPainter p(&picture);
		p.setPen(QPen(QColor("#416fce"), 4));
		p.drawRect(2, 2, 196, 96);
		p.drawLine(0, 100, 200, 0);
	}
	// the label takes the size it is given: here a box of 300 x 90
	QWidget * pictureBox = new QWidget(&window);
	pictureBox->setFixedSize(300, 90);
	QHBoxLayout * pictureLayout = new QHBoxLayout(pictureBox);
	pictureLayout->setContentsMargins(0, 0, 0, 0);
	QtVela::AspectRatioBitmapLabel * pictureLabel = new QtVela::AspectRatioBitmapLabel(pictureBox);
	pictureLabel->setPixmap(picture);
	pictureLayout->addWidget(pictureLabel);
	form->addRow("AspectRatioBitmapLabel (200 x 100 in 300 x 90)", pictureBox);

	QtVela::BrowseFilenameWidget * file = new QtVela::BrowseFilenameWidget(&window);
	file->setup("/data/climate/Potsdam.c6b", true, true, "Climate files (*.c6b *.epw);;All files (*)", true);
	form->addRow("BrowseFilenameWidget", file);

	QtVela::LanguageStringEditWidget1 * producer = new QtVela::LanguageStringEditWidget1(&window);
	producer->initLanguages("de", "it", true);
	producer->m_dialogTitle = "Material producer";
	producer->setString(KOR::MultiLanguageString("DE: Ziegelwerk Nord |EN: Brickworks North"));
	form->addRow("LanguageStringEditWidget1", producer);

	QWidget * doubleRow = new QWidget(&window);
	QHBoxLayout * doubleLayout = new QHBoxLayout(doubleRow);
	doubleLayout->setContentsMargins(0, 0, 0, 0);
	QtVela::DoubleWidgetBase * twoWidgets = new QtVela::DoubleWidgetBase(new QLabel("first widget"),
		new QLabel("second widget"), doubleRow);
	QPushButton * toggle = new QPushButton("Toggle", doubleRow);
	QObject::connect(toggle, &QPushButton::clicked, twoWidgets, &QtVela::DoubleWidgetBase::toggleWidgets);
	doubleLayout->addWidget(twoWidgets);
	doubleLayout->addWidget(toggle);
	form->addRow("DoubleWidgetBase", doubleRow);

	window.resize(820, 420);
	window.show();
	return QApplication::exec();
}

} // namespace


int main(int argc, char ** argv) {
	QtVela::Directories::appname = "Hygrion6";
	QTemporaryDir config;
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
	QApplication app(argc, argv);
	const QStringList args = app.arguments();
	const QString what = args.value(1);
	if (what == "widgets")
		return showWidgets();
	if (what == "languages") {
		QtVela::LanguageStringEditDialog3 dlg("de", true, nullptr);
		dlg.setWindowTitle("Material producer");
		dlg.set3rdLanguage("fr");
		dlg.set(KOR::MultiLanguageString("DE: Ziegelwerk Nord |EN: Brickworks North |FR: Briqueterie du Nord"));
		const int result = dlg.exec();
		std::printf("%s %s\n", result == QDialog::Accepted ? "accepted" : "rejected", dlg.string().encodedString().c_str());
		return 0;
	}
	if (what == "date") {
		const QDate initial(2023, 5, 5);
		const QDate date = QtVela::DateTimeInputDialog::requestDate("", "Begin of the period:", "dd.MM.", &initial);
		std::printf("%s\n", date.isValid() ? qPrintable(date.toString(Qt::ISODate)) : "cancelled");
		return 0;
	}
	if (what == "inputs")
		return showInputWidgets(app);
	if (what == "materials")
		return showMaterialPanel(app);
	if (what == "sections")
		return showSections(app);
	if (what == "construction")
		return showConstruction(app);
	if (what == "msgbox")
		return showMsgBox(app);
	if (what == "view")
		return showView(app);
	if (what == "richtext")
		return showRichText(app);
	if (what == "toolbox" || what == "editor")
		return showGeneralWidgets(app, what);
	if (what == "table")
		return showReportTable(app);
	if (what == "reportpreview")
		return showReportPreview(app);
	const QStringList modes{"question", "message", "progress", "busy", "update", "noupdate"};
	if (!modes.contains(what)) {
		std::fprintf(stderr, "Usage: qtvela_gallery %s|inputs|widgets|languages|date|materials|sections|construction|msgbox|view|richtext|toolbox|editor|table [language id]\n", qPrintable(modes.join('|')));
		return 1;
	}
	QtVela::Style::setup();
	if (args.size() > 2) {
		QtVela::LanguageHandler::setup("HygrionGallery", "Gallery", "Hygrion6");
		QtVela::LanguageHandler::instance().installTranslator(args.value(2));
	}

	if (what == "progress" || what == "busy") {
		QtVela::WorkerThreadProgressDialog dlg(nullptr, what == "busy" ? "Running the solver" : "Reading material database");
		dlg.resize(500, dlg.sizeHint().height());
		if (what == "busy") {
			auto * tool = new QtVela::WorkerThreadCommandLineTool;
			tool->m_cmd = "sleep";
			tool->m_args << "30";
			tool->m_progressMessage = "Solver running ...";
			dlg.run(tool);
			std::printf("return code %d\n", tool->m_returnCode);
		}
		else
			dlg.run(new GalleryWorker);
		return 0;
	}
	if (what == "update" || what == "noupdate") {
		if (args.size() <= 2)
			QtVela::LanguageHandler::setup("HygrionGallery", "Gallery", "Hygrion6");
		GalleryUpdateServer server;
		QWidget window;
		window.setWindowTitle("Hygrion6");
		window.resize(1200, 900);
		window.show();
		QtVela::AutoUpdater updater(&window);
		QObject::connect(&updater, &QtVela::AutoUpdater::updateRejected, [](const QString & version) {
			std::printf("skipped %s\n", qPrintable(version));
		});
		QTimer::singleShot(500, [&]() {
			updater.checkForUpdateInfo(server.url(), what == "update" ? "6.1.8" : "6.1.9", true, QString());
		});
		QTimer::singleShot(1000, [&]() {
			// the check's windows are modal: when none is left, the check is over
			QTimer * poll = new QTimer(&window);
			QObject::connect(poll, &QTimer::timeout, [&]() {
				if (QApplication::activeModalWidget() == nullptr)
					app.quit();
			});
			poll->start(200);
		});
		app.exec();
		std::printf("installer '%s' md5 %s\n", qPrintable(updater.installerPath()), updater.installerDigest().c_str());
		return 0;
	}

	QtVela::Settings settings("HygrionGallery", "Gallery");
	settings.setDefaults();
	if (what == "question") {
		const int answer = settings.showDoNotShowAgainQuestion(nullptr, "overwriteResults", "Overwrite results",
			"The results folder of this project holds results of an earlier simulation.\n"
			"Do you want to overwrite them?", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
		std::printf("answer %d, suppressed %d\n", answer, settings.m_doNotShowAgainDialogs.value("overwriteResults") ? 1 : 0);
	}
	else {
		settings.showDoNotShowAgainMessage(nullptr, "gridHint", "Grid generation",
			"The grid was generated again; element sizes now follow the material borders.");
		std::printf("suppressed %d\n", settings.m_doNotShowAgainDialogs.value("gridHint") ? 1 : 0);
	}
	return 0;
}
