// The main window's stored geometry on a real X server with a screen of 1600 x 1000 pixels
// (xvfb-run, no window manager): restored only as it fits the screen, and not grown by opening
// and closing projects.

#include <functional>
#include <string>

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "HyrConstants.h"
#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"

namespace {

std::string text(const QRect & r) {
	return std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) + " x "
		   + std::to_string(r.height());
}

/*! The bytes QWidget::saveGeometry() gives for a window at that place and size. */
QByteArray storedGeometry(const QRect & rect) {
	QWidget plain;
	plain.setGeometry(rect);
	return plain.saveGeometry();
}

/*! The normal geometry that the stored bytes give a plain window. */
QRect restoredRect(const QByteArray & bytes) {
	QWidget plain;
	plain.restoreGeometry(bytes);
	return plain.normalGeometry().isValid() ? plain.normalGeometry() : plain.geometry();
}

class MainWindowGeometry : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
		m_available = QGuiApplication::primaryScreen()->availableGeometry();
		ASSERT_EQ(m_available.size(), QSize(1600, 1000)) << "run under xvfb-run with a 1600 x 1000 screen";
		m_dir = QString::fromStdString(m_tmp.path());
		test::copyBrickMaterial(m_dir);
		m_file1D = test::copyFixture("wall.h6p", m_dir);
		// the same wall as a 3D grid of 2 x 2 x 2 elements
		QFile in(m_file1D);
		ASSERT_TRUE(in.open(QIODevice::ReadOnly));
		QByteArray text = in.readAll();
		text.replace("<YSteps unit=\"m\">1</YSteps>", "<YSteps unit=\"m\">0.5 0.5</YSteps>");
		text.replace("<ZSteps unit=\"m\">1</ZSteps>", "<ZSteps unit=\"m\">0.5 0.5</ZSteps>");
		m_file3D = m_dir + "/wall3d.h6p";
		QFile out(m_file3D);
		ASSERT_TRUE(out.open(QIODevice::WriteOnly));
		ASSERT_EQ(out.write(text), text.size());
	}

	void store(const QByteArray & geometry) {
		QSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
		settings.setValue("MainWindowGeometry", geometry);
		settings.sync();
		m_settings.m_settings.read();
	}

	QByteArray stored() const {
		QSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
		return settings.value("MainWindowGeometry").toByteArray();
	}

	static void settle() {
		for (int i = 0; i < 5; ++i) {
			QApplication::processEvents();
			QTest::qWait(20);
		}
	}

	QRect					m_available;
	test::TempDir			m_tmp;
	QString					m_dir;
	QString					m_file1D;
	QString					m_file3D;
	test::SettingsScope		m_settings;
	test::ApplicationLog	m_log;
};

} // namespace


namespace {

/*! Shows a main window with that stored geometry; the frame it comes up with and the geometry it
	stores when closed.
*/
void showAndClose(const QRect & available, const QRect & storedRect, const QRect & expected,
				  const std::function<void(const QByteArray &)> & store,
				  const std::function<QByteArray()> & stored) {
	store(storedGeometry(storedRect));
	HyrMainWindow w;
	w.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
	for (int i = 0; i < 5; ++i) {
		QApplication::processEvents();
		QTest::qWait(20);
	}
	EXPECT_TRUE(available.contains(w.frameGeometry())) << text(w.frameGeometry());
	EXPECT_EQ(text(w.frameGeometry()), text(expected));
	w.close();
	// what the session stores fits as well
	EXPECT_TRUE(available.contains(restoredRect(stored())));
}

} // namespace


// (one main window per test program run: each test runs in a process of its own)

// the size a layout pass once grew the window to: cut to the screen width, moved to x 0
TEST_F(MainWindowGeometry, WiderThanTheScreen) {
	showAndClose(m_available, QRect(80, 50, 3085, 979), QRect(0, 21, 1600, 979),
				 [this](const QByteArray & g) { store(g); }, [this]() { return stored(); });
}


TEST_F(MainWindowGeometry, BeyondTheBottomRightCorner) {
	showAndClose(m_available, QRect(1000, 600, 1200, 800), QRect(400, 200, 1200, 800),
				 [this](const QByteArray & g) { store(g); }, [this]() { return stored(); });
}


TEST_F(MainWindowGeometry, ProjectsDoNotGrowTheWindow) {
	const QRect rect(80, 50, 1440, 900);
	store(storedGeometry(rect));
	{
		HyrMainWindow w;
		w.show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
		settle();
		ASSERT_EQ(text(w.frameGeometry()), text(rect));
		HyrProjectHandler & handler = HyrProjectHandler::instance();
		for (const QString & file : { m_file1D, m_file3D, m_file1D }) {
			handler.loadProject(&w, file);
			ASSERT_TRUE(handler.isValid()) << file.toStdString();
			settle();
			EXPECT_EQ(text(w.frameGeometry()), text(rect)) << "open " << file.toStdString();
			ASSERT_TRUE(handler.closeProject(&w));
			settle();
			EXPECT_EQ(text(w.frameGeometry()), text(rect)) << "closed " << file.toStdString();
		}
		handler.loadProject(&w, m_file1D);
		settle();
		// quit with the project open: the window closes it first, then stores its geometry
		EXPECT_TRUE(w.close());
	}
	EXPECT_EQ(text(restoredRect(stored())), text(rect));
}
