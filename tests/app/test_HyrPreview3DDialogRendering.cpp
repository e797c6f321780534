// The 3D preview with a rendered frame: PNG export and copy of the picture. Needs an OpenGL 3.3
// context: run on an X server (QT_QPA_PLATFORM=xcb under xvfb-run with Mesa llvmpipe).
#include <QClipboard>
#include <QElapsedTimer>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "Preview3DDialogFixture.h"

using preview3dtest::PreviewDialog;

namespace {

const QByteArray PNG_SIGNATURE("\x89PNG\r\n\x1a\n", 8);

/*! The preview shown on the display with a rendered first frame. */
struct ShownPreview : public PreviewDialog {
	ShownPreview() : PreviewDialog(preview3dtest::outputProject()) {
		dialog().show();
		QElapsedTimer timer;
		timer.start();
		while ((!view().isExposed() || !view().renderingAvailable()) && timer.elapsed() < 20000)
			QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
	}
};

/*! The image stored in the file, read by its content (not by its suffix). */
QImage readImage(const QString & path) {
	QImageReader reader(path);
	reader.setDecideFormatFromContent(true);
	return reader.read();
}

} // namespace


TEST(HyrPreview3DDialogRendering, ExportWritesPngUnderTheChosenName) {
	test::SettingsScope settings;
	ShownPreview p;
	ASSERT_TRUE(p.view().renderingAvailable());
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QSize frame = p.view().grabImage().size();
	ASSERT_FALSE(frame.isEmpty());

	struct Case {
		const char *	m_name;
		QString			m_typed;
		QString			m_written;		// empty: nothing written
		int				m_question;		// 0 no question, else the answer given
		QByteArray		m_before;		// content of the written file before; empty: no file
	};
	const QString missing = dir.filePath("missing/shot.png");
	const Case cases[] = {
		{"no suffix", dir.filePath("shot"), dir.filePath("shot.png"), 0, QByteArray()},
		{"another suffix", dir.filePath("view.jpg"), dir.filePath("view.jpg"), 0, QByteArray()},
		{"png suffix", dir.filePath("plain.png"), dir.filePath("plain.png"), 0, QByteArray()},
		{"existing file reached by the suffix, kept", dir.filePath("old"), QString(), QMessageBox::No, "old"},
		{"existing file reached by the suffix, replaced", dir.filePath("older"), dir.filePath("older.png"), QMessageBox::Yes, "older"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		const QString target = c.m_written.isEmpty() ? c.m_typed + ".png" : c.m_written;
		if (!c.m_before.isEmpty()) {
			QFile f(target);
			ASSERT_TRUE(f.open(QIODevice::WriteOnly));
			f.write(c.m_before);
		}
		test::ModalScript dialogs({ test::chooseFile(c.m_typed) });
		if (c.m_question != 0)
			dialogs.add(test::click(QMessageBox::StandardButton(c.m_question)));
		p.trigger("Export PNG");
		ASSERT_EQ(dialogs.count(), c.m_question != 0 ? 2 : 1) << dialogs.classes();
		if (c.m_question != 0) {
			EXPECT_EQ(dialogs.m_seen[1].m_title, "Image export");
			EXPECT_EQ(dialogs.m_seen[1].m_text, QString("The file '%1' exists already. Overwrite?").arg(target));
		}
		if (c.m_written.isEmpty()) {
			EXPECT_EQ(test::fileBytes(target), c.m_before);
			continue;
		}
		EXPECT_TRUE(test::fileBytes(c.m_written).startsWith(PNG_SIGNATURE));
		const QImage image = readImage(c.m_written);
		EXPECT_EQ(image.size(), frame);
	}
	// the suffix is added only where none was given
	EXPECT_FALSE(QFile::exists(dir.filePath("view.jpg.png")));
	EXPECT_FALSE(QFile::exists(dir.filePath("plain.png.png")));

	// a folder that does not exist: reported, nothing written
	test::ModalScript dialogs({ test::chooseFile(missing), test::click(QMessageBox::Ok) });
	p.trigger("Export PNG");
	ASSERT_EQ(dialogs.count(), 2) << dialogs.classes();
	EXPECT_EQ(dialogs.m_seen[1].m_title, "Image export");
	EXPECT_EQ(dialogs.m_seen[1].m_text, "Could not save preview image.");
	EXPECT_FALSE(QFile::exists(missing));
}


TEST(HyrPreview3DDialogRendering, CopyPutsTheFrameOnTheClipboard) {
	test::SettingsScope settings;
	ShownPreview p;
	ASSERT_TRUE(p.view().renderingAvailable());
	QApplication::clipboard()->clear();
	test::ModalScript dialogs;
	p.trigger("Copy image");
	EXPECT_EQ(dialogs.count(), 0) << dialogs.classes();
	const QImage copied = QApplication::clipboard()->image();
	ASSERT_FALSE(copied.isNull());
	EXPECT_EQ(copied.size(), p.view().grabImage().size());
}


TEST(HyrPreview3DDialogRendering, MaterialOpacityOfTheSliderIsDrawn) {
	// a grab shows the state of the moment: frames at one setting are alike, moving the
	// material slider changes the picture, and so does the fading by a shown initial condition
	test::SettingsScope settings;
	ShownPreview p;
	ASSERT_TRUE(p.view().renderingAvailable());
	QSlider * material = p.slider("horizontalSliderMaterialOpacity");
	auto meanDifference = [](const QImage & a, const QImage & b) {
		const QImage x = a.convertToFormat(QImage::Format_RGB32);
		const QImage y = b.convertToFormat(QImage::Format_RGB32);
		if (x.size() != y.size())
			return 1000.0;
		double sum = 0;
		for (int row = 0; row < x.height(); ++row)
			for (int column = 0; column < x.width(); ++column) {
				const QRgb u = x.pixel(column, row);
				const QRgb v = y.pixel(column, row);
				sum += std::abs(qRed(u) - qRed(v)) + std::abs(qGreen(u) - qGreen(v)) + std::abs(qBlue(u) - qBlue(v));
			}
		return sum / (double(x.width()) * x.height());
	};
	material->setValue(100);
	const QImage opaque = p.view().grabImage();
	EXPECT_EQ(meanDifference(opaque, p.view().grabImage()), 0.0);
	material->setValue(10);
	const QImage faint = p.view().grabImage();
	EXPECT_GT(meanDifference(opaque, faint), 1.0);
	// back at 100 % with a condition shown: auto-fade draws the materials at 22 %
	material->setValue(100);
	p.setShown("tableWidgetInitialConditions", "Wet", true);
	ASSERT_EQ(p.label("labelMaterialOpacityEffective")->text(), "22%");
	EXPECT_GT(meanDifference(opaque, p.view().grabImage()), 1.0);
}
