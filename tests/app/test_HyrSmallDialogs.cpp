#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <KOR_Path.h>

#include "AppTestSupport.h"
#include "GermanTexts.h"
#include "UrlRecorder.h"
#include "HyrAboutDialog.h"
#include "HyrConstantsWidget.h"
#include "HyrLanguageNotice.h"
#include "HyrMainWindow.h"
#include "HyrQuantityTableView.h"
#include "HyrScreenForWidget.h"
#include "HyrShowHelpDialog.h"
#include "HyrSplashPixmap.h"

namespace {

class HyrSmallDialogsTest : public ::testing::Test {
protected:
	test::SettingsScope		m_settings;
	test::ApplicationLog	m_log;
};

} // namespace


TEST_F(HyrSmallDialogsTest, AboutBoxIsExactlyTheImage) {
	HyrAboutDialog dialog(nullptr);
	EXPECT_EQ(dialog.windowTitle(), "Hygrion 6.1.8");
	ASSERT_NE(dialog.layout(), nullptr);
	EXPECT_EQ(dialog.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
	EXPECT_EQ(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
	const QLabel * label = dialog.findChild<QLabel *>("label");
	ASSERT_NE(label, nullptr);
	const QSize image = label->pixmap().size();
	ASSERT_FALSE(image.isEmpty());
	dialog.show();
	EXPECT_EQ(dialog.size(), image);
	EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
}


// The about box, run as the main window runs it, closes with a click on the image as with
// Escape; a click of another button leaves it open.
TEST_F(HyrSmallDialogsTest, AboutBoxClosesWithAClick) {
	for (const Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton }) {
		SCOPED_TRACE(button);
		HyrAboutDialog dialog(nullptr);
		bool stillOpen = false;
		QTimer::singleShot(0, &dialog, [&dialog, button, &stillOpen]() {
			QLabel * label = dialog.findChild<QLabel *>("label");
			EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
			if (label != nullptr)
				QTest::mouseClick(label, button, Qt::NoModifier, label->rect().center());
			stillOpen = dialog.isVisible();
			// (the box would stay open for ever)
			if (stillOpen)
				QTest::keyClick(&dialog, Qt::Key_Escape);
		});
		const int result = dialog.exec();
		EXPECT_EQ(stillOpen, button != Qt::LeftButton);
		EXPECT_EQ(result, button == Qt::LeftButton ? QDialog::Accepted : QDialog::Rejected);
	}
}


// The picture of the splash screen and the about box says its tagline in the program's language:
// in English the picture as it is; in German only the tagline's band differs, and the about box
// shows that picture.
TEST_F(HyrSmallDialogsTest, SplashTaglineInTheProgramsLanguage) {
	const QImage resource = QImage(HyrSplashPixmap::RESOURCE).convertToFormat(QImage::Format_RGB32);
	ASSERT_FALSE(resource.isNull());
	EXPECT_EQ(HyrSplashPixmap::tagline(), HyrSplashPixmap::TAGLINE);
	EXPECT_EQ(HyrSplashPixmap::pixmap().toImage().convertToFormat(QImage::Format_RGB32), resource);

	test::German german;
	ASSERT_TRUE(german.m_loaded);
	EXPECT_EQ(HyrSplashPixmap::tagline(), "Wärme-, Luft-, Feuchte-, Salz- und\nSchadstofftransport in porösen\nBaukonstruktionen");
	const QImage translated = HyrSplashPixmap::pixmap().toImage().convertToFormat(QImage::Format_RGB32);
	ASSERT_EQ(translated.size(), resource.size());
	const QRect band = HyrSplashPixmap::taglineBand();
	int changedInBand = 0;
	int changedOutside = 0;
	for (int y = 0; y < resource.height(); ++y)
		for (int x = 0; x < resource.width(); ++x)
			if (translated.pixel(x, y) != resource.pixel(x, y))
				++(band.contains(x, y) ? changedInBand : changedOutside);
	EXPECT_GT(changedInBand, 500);
	EXPECT_EQ(changedOutside, 0);
	HyrAboutDialog dialog(nullptr);
	const QLabel * label = dialog.findChild<QLabel *>("label");
	ASSERT_NE(label, nullptr);
	EXPECT_EQ(label->pixmap().toImage().convertToFormat(QImage::Format_RGB32), translated);
}


TEST_F(HyrSmallDialogsTest, HelpDialogSizeFromTheAvailableArea) {
	struct Case { QRect m_area; QSize m_size; };
	const Case cases[] = {
		{ QRect(0, 0, 1920, 1040), QSize(1536, 832) },
		{ QRect(0, 0, 900, 700), QSize(800, 600) },		// 80 % below the minimum
		{ QRect(0, 0, 2000, 700), QSize(1600, 600) },	// one direction at the minimum only
		{ QRect(1920, 0, 1001, 1251), QSize(801, 1001) },	// 800.8 and 1000.8 rounded; offset irrelevant
		{ QRect(0, 0, 1005, 755), QSize(804, 604) },
	};
	for (const Case & c : cases)
		EXPECT_EQ(HyrShowHelpDialog::sizeForAvailableArea(c.m_area), c.m_size) << c.m_area.width() << "x" << c.m_area.height();

	HyrShowHelpDialog dialog(nullptr);
	EXPECT_EQ(dialog.size(), HyrShowHelpDialog::sizeForAvailableArea(QGuiApplication::primaryScreen()->availableGeometry()));
	EXPECT_EQ(dialog.minimumSize(), QSize(800, 600));
	EXPECT_TRUE(dialog.textBrowser()->openLinks());
	EXPECT_TRUE(dialog.textBrowser()->openExternalLinks());
}


TEST_F(HyrSmallDialogsTest, HelpDialogShowsALocalFileAndFollowsLocalLinks) {
	test::TempDir tmp;
	const std::string first = tmp.path() + "/first help.html";
	test::writeFile(first, "<html><head><title>First topic - Hygrion</title></head>"
					"<body><p>First page</p><a href=\"second.html\">next</a></body></html>");
	test::writeFile(tmp.path() + "/second.html", "<html><body><p>Second page</p></body></html>");
	HyrShowHelpDialog dialog(nullptr);
	EXPECT_EQ(dialog.windowTitle(), "Help");
	{
		test::ModalScript dialogs;
		dialog.showHelpFile(KOR::Path(first));
		EXPECT_EQ(dialogs.count(), 1);
	}
	QTextBrowser * browser = dialog.textBrowser();
	EXPECT_EQ(browser->source().toLocalFile().toStdString(), first);
	EXPECT_TRUE(browser->toPlainText().contains("First page"));
	EXPECT_EQ(dialog.windowTitle(), "First topic - Hygrion");
	// a relative link resolves next to the shown file; a page without a title is just "Help"
	browser->setSource(browser->source().resolved(QUrl("second.html")));
	EXPECT_TRUE(browser->toPlainText().contains("Second page"));
	EXPECT_EQ(dialog.windowTitle(), "Help");
}


TEST_F(HyrSmallDialogsTest, HelpDialogHandsWebLinksToTheDesktop) {
	test::TempDir tmp;
	const std::string page = tmp.path() + "/help.html";
	test::writeFile(page, "<html><body><p>Help</p><a href=\"https://help.example.org/topic\">web</a></body></html>");
	test::UrlRecorder browser;
	HyrShowHelpDialog dialog(nullptr);
	{
		test::ModalScript dialogs;
		dialog.showHelpFile(KOR::Path(page));
	}
	QTextBrowser * view = dialog.textBrowser();
	const QUrl shown = view->source();
	// the link is chosen and activated with the keyboard, as a user without mouse would
	view->setFocus();
	for (int key : { Qt::Key_Tab, Qt::Key_Return }) {
		QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
		QCoreApplication::sendEvent(view, &press);
	}
	ASSERT_EQ(browser.m_urls.size(), 1);
	EXPECT_EQ(browser.m_urls.front(), QUrl("https://help.example.org/topic"));
	// the dialog itself stays on its local page
	EXPECT_EQ(view->source(), shown);
	EXPECT_TRUE(view->toPlainText().contains("Help"));
}


TEST_F(HyrSmallDialogsTest, ScreenLookup) {
	EXPECT_EQ(screen_for_widget(nullptr), QGuiApplication::primaryScreen());
	// not shown yet: no native window, the widget's own screen
	QWidget hidden;
	ASSERT_EQ(hidden.windowHandle(), nullptr);
	EXPECT_EQ(screen_for_widget(&hidden), hidden.screen());
	EXPECT_NE(screen_for_widget(&hidden), nullptr);
	// a child of a shown window: the window's screen
	QWidget top;
	QWidget * child = new QWidget(&top);
	top.show();
	ASSERT_NE(top.windowHandle(), nullptr);
	EXPECT_EQ(screen_for_widget(child), top.windowHandle()->screen());
}


TEST_F(HyrSmallDialogsTest, ConstantsViewLinesAndQuantities) {
	HyrMainWindow w;	// loads the built-in quantities
	HyrConstantsWidget view(&w);
	EXPECT_EQ(view.windowTitle(), "Built-in constants and definitions");
	EXPECT_TRUE(view.windowFlags() & Qt::WindowMaximizeButtonHint);
	EXPECT_EQ(view.tabWidget()->currentIndex(), 0);
	EXPECT_EQ(view.tabWidget()->tabText(0), "Constants");
	EXPECT_EQ(view.tabWidget()->tabText(1), "Quantities");
	EXPECT_EQ(view.quantitiesTable()->model()->rowCount(), 113);
	EXPECT_EQ(view.quantitiesTable()->model()->columnCount(), 5);

	const QString text = view.constantsText()->toPlainText();
	const QStringList lines = text.split('\n');
	// twenty lines and two empty lines for each of the four separators
	ASSERT_EQ(lines.size(), 28) << text.toStdString();
	const int separators[] = { 7, 12, 18, 22 };
	for (int s : separators) {
		EXPECT_EQ(lines[s], QString()) << s;
		EXPECT_EQ(lines[s + 1], QString()) << s;
	}
	EXPECT_EQ(text.count("\n\n\n"), 4);
	EXPECT_EQ(lines[0], "PI            = 3.14159");
	EXPECT_EQ(lines[1], "BOLTZMANN     = 0.0000000567 W/m2K4");
	EXPECT_EQ(lines[2], "FARADAY       = 96485.3 sA/mol");
	EXPECT_EQ(lines[3], "GRAVITY       = 9.807 m/s2");
	EXPECT_TRUE(lines[6].startsWith("R_AIR         = "));
	EXPECT_TRUE(lines[6].endsWith("Gas constant for dry air "));
	EXPECT_TRUE(lines[9].startsWith("RHO_W         = "));
	EXPECT_TRUE(lines[9].endsWith("Density of water)"));
	EXPECT_EQ(lines[20], "H_EVAP        = 3.08e+06 J/kg - Specific heat of evaporation of water vapor (w.r.t. 0K)");
	EXPECT_EQ(lines[21], "H_FREEZE      = -232417 J/kg - Specific heat of crystallization of ice (w.r.t. 0K)");
	EXPECT_EQ(lines[24], "GASPRESS_REF  = 101325 Pa - Reference gas/air pressure");
	EXPECT_EQ(lines[27], "DV_AIR        = 2.662e-05 m2/s - Water vapor diffusivity in air at reference temperature");
	// the equals signs line up
	for (const QString & line : lines) {
		if (!line.isEmpty()) {
			EXPECT_EQ(line.indexOf('='), 14) << line.toStdString();
		}
	}

	// Close ends it
	QDialogButtonBox * buttons = view.findChild<QDialogButtonBox *>("buttonBox");
	ASSERT_NE(buttons, nullptr);
	QTimer::singleShot(0, &view, [buttons]() { buttons->button(QDialogButtonBox::Close)->click(); });
	EXPECT_EQ(view.exec(), QDialog::Rejected);
}


TEST_F(HyrSmallDialogsTest, MainWindowOpensAboutBoxAndConstantsView) {
	HyrMainWindow w;
	test::ModalScript dialogs;
	w.findChild<QAction *>("actionHelpAboutHygrion")->trigger();
	w.findChild<QAction *>("actionViewConstants")->trigger();
	EXPECT_EQ(dialogs.classes(), "HyrAboutDialog, HyrConstantsWidget");
}


// The notice of a start in English for a stored language that is not shipped: an information
// box over the main window that does not hold up the start, gone when it is closed.
TEST_F(HyrSmallDialogsTest, UnshippedLanguageNoticeIsABoxOverTheWindow) {
	QWidget window;
	QPushButton * button = new QPushButton("Open", &window);
	int clicks = 0;
	QObject::connect(button, &QPushButton::clicked, [&clicks]() { ++clicks; });
	window.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
	QPointer<QMessageBox> box = HyrLanguageNotice::show(&window, "it");
	// back at once, the box open
	ASSERT_FALSE(box.isNull());
	EXPECT_TRUE(box->isVisible());
	EXPECT_EQ(box->parentWidget(), &window);
	// the window behind it keeps working
	EXPECT_EQ(box->windowModality(), Qt::NonModal);
	// (through the window, as the window system delivers it: a modal box would hold it up)
	QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, button->geometry().center());
	EXPECT_EQ(clicks, 1);
	EXPECT_EQ(box->icon(), QMessageBox::Information);
	EXPECT_EQ(box->windowTitle().toStdString(), "Language not available");
	EXPECT_EQ(box->text().toStdString(),
			  "Language 'it' is not available; available languages: en, de. The program starts in English.");
	box->button(QMessageBox::Ok)->click();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_TRUE(box.isNull());
}
