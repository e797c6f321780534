// Help pages: a local page goes to the program that opens local pages, which is watched; when it
// cannot be started or ends with an error, the same box appears as without a browser. Every box
// leaves its window working.

#include <memory>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <QtVela_HelpPage.h>
#include <QtVela_InformationBox.h>

#include "TestModalWidgets.h"

namespace {

/*! A window with one button that counts its clicks. */
class ClickWindow : public QWidget {
public:
	ClickWindow() {
		QVBoxLayout * layout = new QVBoxLayout(this);
		m_button = new QPushButton("Rows", this);
		layout->addWidget(m_button);
		QObject::connect(m_button, &QPushButton::clicked, [this]() { ++m_clicks; });
		resize(300, 200);
		show();
	}

	/*! A click on the button as the window system delivers it: through the window, where a
		modal box would hold it up.
	*/
	void clickButton() {
		QTest::mouseClick(windowHandle(), Qt::LeftButton, Qt::NoModifier, m_button->mapTo(this, m_button->rect().center()));
	}

	QPushButton *	m_button;
	int				m_clicks = 0;
};

using test::closeBoxes;

/*! A stand-in for the desktop's opener in a folder of the test: writes its argument to a file
	beside it, then ends as the script says.
*/
class Opener {
public:
	explicit Opener(const QByteArray & end) {
		m_program = m_dir.filePath("xdg-open");
		m_argumentFile = m_dir.filePath("argument");
		QFile file(m_program);
		if (file.open(QIODevice::WriteOnly)) {
			file.write("#!/bin/sh\nprintf '%s' \"$1\" > '" + m_argumentFile.toUtf8() + "'\n" + end + "\n");
			file.close();
			file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
		}
		QtVela::setLocalPageOpener(m_program);
	}
	~Opener() {
		QtVela::setLocalPageOpener(QString());
	}

	/*! What the opener got, empty before it ran. */
	QString argument() const {
		QFile file(m_argumentFile);
		return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
	}

	QTemporaryDir	m_dir;
	QString			m_program;
	QString			m_argumentFile;
};

/*! The boxes over 'window' after the opener has run: once it has got 'argument' (checked) and,
	when a box is expected, once one box is shown, else after a while in which one would have
	come.
*/
QList<QMessageBox *> boxesAfterOpener(const Opener & opener, const QWidget & window, const QString & argument,
									  bool box)
{
	EXPECT_TRUE(QTest::qWaitFor([&opener]() { return !opener.argument().isEmpty(); }, 5000)) << "the opener did not run";
	EXPECT_EQ(opener.argument(), argument);
	if (box)	// the caller counts the boxes
		static_cast<void>(QTest::qWaitFor([&window]() { return test::visibleBoxes(window).size() == 1; }, 5000));
	else
		QTest::qWait(300);
	return test::visibleBoxes(window);
}

} // namespace


// A program that opens local pages and fails (the desktop's opener without a program for local
// pages ends with 3), cannot be started or is killed: the box of a help page that could not be
// shown, once the program has ended. One that succeeds gives none. The program gets the page's
// address with its anchor.
TEST(QtVelaHelpPage, AFailingOpenerGivesTheBox) {
	const struct {
		const char *	name;
		QByteArray		end;
		bool			box;
	} cases[] = {
		{ "exit 3", "exit 3", true },
		{ "exit 1", "exit 1", true },
		{ "killed", "kill -9 $$", true },
		{ "exit 0", "exit 0", false },
	};
	QUrl page = QUrl::fromLocalFile("/opt/hygrion/help/Project Checks/index.html");
	page.setFragment("Discretization.Invalid");
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		ClickWindow window;
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
		Opener opener(c.end);
		EXPECT_EQ(QtVela::localPageOpener(), opener.m_program);
		EXPECT_TRUE(QtVela::openHelpPage(window.m_button, page));
		// the program runs on its own: nothing before it has ended
		EXPECT_TRUE(test::visibleBoxes(window).isEmpty());
		const QList<QMessageBox *> shown = boxesAfterOpener(
			opener, window, "file:///opt/hygrion/help/Project%20Checks/index.html#Discretization.Invalid", c.box);
		ASSERT_EQ(shown.size(), c.box ? 1 : 0);
		if (c.box) {
			EXPECT_EQ(shown.front()->icon(), QMessageBox::Information);
			EXPECT_EQ(shown.front()->windowTitle(), "Help");
			EXPECT_EQ(shown.front()->text(),
					  "No program could be started to show the help page '/opt/hygrion/help/Project Checks/index.html'.");
		}
		closeBoxes(window);
	}

	// a program that is not there
	ClickWindow window;
	QtVela::setLocalPageOpener("/nonexistent/xdg-open");
	EXPECT_TRUE(QtVela::openHelpPage(&window, page));
	EXPECT_TRUE(QTest::qWaitFor([&window]() { return test::visibleBoxes(window).size() == 1; }, 5000));
	closeBoxes(window);
	QtVela::setLocalPageOpener(QString());
}


// The opener that failed after its window was closed: the box stands alone.
TEST(QtVelaHelpPage, OpenerFailingAfterItsWindowWasClosed) {
	Opener opener("sleep 0.3; exit 3");
	{
		ClickWindow window;
		QtVela::openHelpPage(&window, QUrl::fromLocalFile("/opt/hygrion/help/index.html"));
	}
	QMessageBox * alone = nullptr;
	ASSERT_TRUE(QTest::qWaitFor([&alone]() {
		for (QWidget * w : QApplication::topLevelWidgets())
			if (QMessageBox * box = qobject_cast<QMessageBox *>(w); box != nullptr && box->isVisible())
				alone = box;
		return alone != nullptr;
	}, 5000));
	EXPECT_EQ(alone->parentWidget(), nullptr);
	alone->close();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}


// While a help box is open, the window behind it takes clicks: the box without a program (the
// offscreen platform's desktop services open nothing), the box of a failing program, and any
// other information box.
TEST(QtVelaHelpPage, TheBoxLeavesItsWindowWorking) {
	ASSERT_TRUE(QtVela::localPageOpener().isEmpty()) << "offscreen: the desktop services";
	const struct {
		const char *	name;
		bool			failingOpener;
	} cases[] = { { "no program", false }, { "failing program", true } };
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		ClickWindow window;
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
		std::unique_ptr<Opener> opener;
		if (c.failingOpener)
			opener = std::make_unique<Opener>("exit 3");
		EXPECT_EQ(QtVela::openHelpPage(&window, QUrl::fromLocalFile("/opt/hygrion/help/index.html")), c.failingOpener);
		ASSERT_TRUE(QTest::qWaitFor([&window]() { return test::visibleBoxes(window).size() == 1; }, 5000));
		QMessageBox * box = test::visibleBoxes(window).front();
		EXPECT_EQ(box->windowModality(), Qt::NonModal);
		EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
		window.clickButton();
		window.clickButton();
		EXPECT_EQ(window.m_clicks, 2);
		EXPECT_TRUE(box->isVisible());
		closeBoxes(window);
	}

	ClickWindow window;
	QPointer<QMessageBox> box = QtVela::showInformationBox(window.m_button, "Title", "Text");
	ASSERT_FALSE(box.isNull());
	EXPECT_EQ(box->parentWidget(), &window);
	EXPECT_TRUE(box->isVisible());
	window.clickButton();
	EXPECT_EQ(window.m_clicks, 1);
	box->button(QMessageBox::Ok)->click();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_TRUE(box.isNull());
}


// On the X11 platform the desktop's opener "xdg-open" of the search path opens local pages: one
// that fails (first on the path of this test) gives the box.
TEST(QtVelaHelpPage, FailingDesktopOpenerOnX11) {
	if (QGuiApplication::platformName() != "xcb")
		GTEST_SKIP() << "run under Xvfb with a failing xdg-open first on the search path";
	const QString opener = QtVela::localPageOpener();
	ASSERT_TRUE(opener.endsWith("/failing-opener/xdg-open")) << opener.toStdString();
	ClickWindow window;
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
	EXPECT_TRUE(QtVela::openHelpPage(&window, QUrl::fromLocalFile("/opt/hygrion/help/index.html")));
	ASSERT_TRUE(QTest::qWaitFor([&window]() { return test::visibleBoxes(window).size() == 1; }, 5000));
	EXPECT_EQ(test::visibleBoxes(window).front()->text(),
			  "No program could be started to show the help page '/opt/hygrion/help/index.html'.");
	window.clickButton();
	EXPECT_EQ(window.m_clicks, 1);
	closeBoxes(window);
}


// The same help page asked for again while its box is open, at once (no program) or after a
// failing program: the open box is raised, no second one appears. Another page gets a box of its
// own; once the box is closed, the next request shows a new one.
TEST(QtVelaHelpPage, OneBoxPerPage) {
	const QUrl page = QUrl::fromLocalFile("/opt/hygrion/help/index.html");
	const QUrl other = QUrl::fromLocalFile("/opt/hygrion/help/Materials.html");
	for (const bool failingOpener : { false, true }) {
		SCOPED_TRACE(failingOpener ? "failing program" : "no program");
		ClickWindow window;
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
		std::unique_ptr<Opener> opener;
		if (failingOpener)
			opener = std::make_unique<Opener>("exit 3");
		const auto boxesAfter = [&window](int count) {
			return QTest::qWaitFor([&window, count]() { return test::visibleBoxes(window).size() == count; }, 5000);
		};
		QtVela::openHelpPage(window.m_button, page);
		ASSERT_TRUE(boxesAfter(1));
		QMessageBox * first = test::visibleBoxes(window).front();
		if (opener)
			QFile::remove(opener->m_argumentFile);
		QtVela::openHelpPage(window.m_button, page);
		// the program of the second request has run and ended too
		if (opener) {
			ASSERT_TRUE(QTest::qWaitFor([&opener]() { return !opener->argument().isEmpty(); }, 5000));
		}
		QTest::qWait(300);
		ASSERT_EQ(test::visibleBoxes(window).size(), 1);
		EXPECT_EQ(test::visibleBoxes(window).front(), first);

		QtVela::openHelpPage(window.m_button, other);
		ASSERT_TRUE(boxesAfter(2));
		closeBoxes(window);
		QtVela::openHelpPage(&window, page);
		ASSERT_TRUE(boxesAfter(1));
		closeBoxes(window);
	}

	// the same text over another window is a box of that window
	ClickWindow a;
	ClickWindow b;
	QMessageBox * overA = QtVela::showInformationBox(&a, "Title", "Text");
	EXPECT_EQ(QtVela::showInformationBox(a.m_button, "Title", "Text"), overA);
	// F1 in the open box itself asks for the box over its window, not for one over the box
	EXPECT_EQ(QtVela::showInformationBox(overA, "Title", "Text"), overA);
	EXPECT_EQ(QtVela::showInformationBox(overA->findChild<QPushButton *>(), "Title", "Text"), overA);
	QMessageBox * overB = QtVela::showInformationBox(&b, "Title", "Text");
	EXPECT_NE(overB, overA);
	EXPECT_EQ(overB->parentWidget(), &b);
	EXPECT_NE(QtVela::showInformationBox(&a, "Title", "Other text"), overA);
	EXPECT_EQ(test::visibleBoxes(a).size(), 2);
	closeBoxes(a);
	closeBoxes(b);
}


// A web site goes to the same watched program: one that fails (or is not there) gives the box of
// a web site that could not be opened, naming the address; one that succeeds gives none. An empty
// address gives the box at once.
TEST(QtVelaHelpPage, WebsiteWithAFailingOpenerGivesItsBox) {
	const QUrl site("https://www.example.org/climate/info_de.html");
	const struct {
		const char *	name;
		QByteArray		end;
		bool			box;
	} cases[] = { { "exit 3", "exit 3", true }, { "exit 0", "exit 0", false } };
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		ClickWindow window;
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
		Opener opener(c.end);
		EXPECT_TRUE(QtVela::openWebsite(window.m_button, site));
		const QList<QMessageBox *> shown =
			boxesAfterOpener(opener, window, "https://www.example.org/climate/info_de.html", c.box);
		ASSERT_EQ(shown.size(), c.box ? 1 : 0);
		if (c.box) {
			EXPECT_EQ(shown.front()->windowTitle(), "Website error!");
			EXPECT_EQ(shown.front()->text(), "Cannot open website 'https://www.example.org/climate/info_de.html'");
			EXPECT_EQ(shown.front()->windowModality(), Qt::NonModal);
			window.clickButton();
			EXPECT_EQ(window.m_clicks, 1);
		}
		closeBoxes(window);
	}

	ClickWindow window;
	QtVela::setLocalPageOpener("/nonexistent/xdg-open");
	EXPECT_TRUE(QtVela::openWebsite(&window, site));
	EXPECT_TRUE(QTest::qWaitFor([&window]() { return test::visibleBoxes(window).size() == 1; }, 5000));
	closeBoxes(window);
	QtVela::setLocalPageOpener(QString());

	EXPECT_FALSE(QtVela::openWebsite(&window, QUrl()));
	ASSERT_EQ(test::visibleBoxes(window).size(), 1);
	EXPECT_EQ(test::visibleBoxes(window).front()->text(), "Cannot open website ''");
	closeBoxes(window);
}


namespace {

/*! The X windows of the clients from bottom to top, as the window manager stacks them. */
QList<WId> stackingOrder() {
	QProcess xprop;
	xprop.start("xprop", { "-root", "_NET_CLIENT_LIST_STACKING" });
	if (!xprop.waitForFinished(10000))
		return {};
	QList<WId> order;
	const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
	for (const QString & id : out.mid(out.indexOf('#') + 1).split(',', Qt::SkipEmptyParts))
		order << static_cast<WId>(id.trimmed().toULongLong(nullptr, 16));
	return order;
}

/*! The box lies above the window in the window manager's stacking. */
bool above(const QWidget & box, const QWidget & window) {
	const QList<WId> order = stackingOrder();
	const qsizetype b = order.indexOf(box.winId());
	const qsizetype w = order.indexOf(window.winId());
	return b >= 0 && w >= 0 && b > w;
}

/*! Counts the mouse button releases that reach the widgets of a window (one release may be
	counted more than once, as it passes from a widget to its parent).
*/
class ReleaseCounter : public QObject {
public:
	explicit ReleaseCounter(const QWidget & window) : m_window(window) { qApp->installEventFilter(this); }
	~ReleaseCounter() override { qApp->removeEventFilter(this); }

	bool eventFilter(QObject * watched, QEvent * event) override {
		if (event->type() == QEvent::MouseButtonRelease && watched->isWidgetType()
			&& static_cast<QWidget *>(watched)->window() == &m_window)
			++m_count;
		return false;
	}

	const QWidget &	m_window;
	int				m_count = 0;
};

} // namespace


// Under the window manager openbox, which stacks a modal dialog over the boxes that belong to it
// when it is clicked: the box of a help page over the modal dialog (the material editor) is above
// it again after each click into the dialog, and the dialog still takes the clicks.
TEST(QtVelaHelpPage, BoxStaysAboveAModalDialogThatIsClicked) {
	const QString xdotool = QString::fromLocal8Bit(qgetenv("HYGRION_TEST_XDOTOOL"));
	if (QGuiApplication::platformName() != "xcb" || xdotool.isEmpty())
		GTEST_SKIP() << "run under Xvfb with a window manager and HYGRION_TEST_XDOTOOL";
	// the window manager starts beside the test: the windows are shown once it runs
	ASSERT_TRUE(QTest::qWaitFor([]() {
		QProcess xprop;
		xprop.start("xprop", { "-root", "_NET_SUPPORTING_WM_CHECK" });
		return xprop.waitForFinished(10000) && xprop.readAllStandardOutput().contains("window id");
	}, 20000)) << "no window manager";
	// and has taken over the screen
	QTest::qWait(1000);
	ClickWindow window;
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 10000));
	QDialog dialog(&window);
	dialog.setModal(true);
	dialog.resize(600, 400);
	QVBoxLayout * layout = new QVBoxLayout(&dialog);
	QPushButton * button = new QPushButton("Apply", &dialog);
	layout->addWidget(button);
	int clicks = 0;
	QObject::connect(button, &QPushButton::clicked, [&clicks]() { ++clicks; });
	dialog.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
	QMessageBox * box = QtVela::showHelpPageNotShownBox(button, QUrl::fromLocalFile("/opt/hygrion/help/index.html"));
	ASSERT_EQ(box->parentWidget(), &dialog);
	ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
	ASSERT_TRUE(QTest::qWaitFor([&]() { return above(*box, dialog); }, 5000));

	// clicks into the dialog beside the box, through the X server as a user's
	const QPoint beside = dialog.mapToGlobal(QPoint(20, dialog.height() - 20));
	// the box lies over the middle of the dialog: the button at its left end
	const QPoint onButton = button->mapToGlobal(QPoint(8, button->height() / 2));
	ASSERT_FALSE(box->frameGeometry().contains(onButton));
	const ReleaseCounter released(dialog);
	for (const QPoint & p : { beside, onButton, beside }) {
		const int before = released.m_count;
		QProcess::execute(xdotool, { "mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1" });
		// the click has reached the dialog, after the window manager stacked the dialog over the
		// box; then the box comes above it again
		ASSERT_TRUE(QTest::qWaitFor([&]() { return released.m_count > before; }, 10000)) << p.x() << "," << p.y();
		EXPECT_TRUE(QTest::qWaitFor([&]() { return above(*box, dialog); }, 5000)) << p.x() << "," << p.y();
		EXPECT_TRUE(box->isVisible());
	}
	EXPECT_EQ(clicks, 1);
	closeBoxes(dialog);
}
