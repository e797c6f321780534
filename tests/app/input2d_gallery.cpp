// Shows the 2D construction input on a real display to look at it (for example under Xvfb):
//   input2d_gallery <screenshot.png> [dialog]
// The construction: three rectangles (one selected), two guides and the auto grid switched on.
// After two seconds the whole screen is saved into the image and the dialog closes. With the
// second argument "guides", "rectangles" or "settings" that small dialog is opened on top first;
// with "resize" the selected rectangle's upper-right corner is grabbed with Shift (corner handles
// shown) and dragged 60 px right and 40 px up, the mouse button still held for the picture.
// Settings are the defaults; nothing is written into the settings store.
#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <QtVela_Directories.h>
#include <QtVela_DoubleSpinBox.h>
#include <QtVela_NumberInputDialog.h>

#include "HyrConstants.h"
#include "HyrInput2DConstructionDialog.h"
#include "HyrSettings.h"

namespace {

HyrInput2DConstructionDialog::MaterialRect rect(const char * material, double x, double y, double w, double h) {
	HyrInput2DConstructionDialog::MaterialRect r;
	r.m_material = material;
	r.m_x = x;
	r.m_y = y;
	r.m_width = w;
	r.m_height = h;
	return r;
}

/*! Saves the whole screen into 'shot' and closes every open dialog. */
void shootAndClose(const QString & shot) {
	const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
	if (!screen.save(shot))
		std::fprintf(stderr, "Cannot write %s\n", shot.toLocal8Bit().constData());
	while (QWidget * w = QApplication::activeModalWidget()) {
		QDialog * d = qobject_cast<QDialog *>(w);
		if (d == nullptr)
			break;
		d->reject();
		QApplication::processEvents();
	}
}

} // namespace

int main(int argc, char ** argv) {
	if (argc < 2) {
		std::fprintf(stderr, "Usage: input2d_gallery <screenshot.png> [guides|rectangles|settings|resize]\n");
		return 2;
	}
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	Q_INIT_RESOURCE(Hygrion6);
	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	const QString shot = QString::fromLocal8Bit(argv[1]);
	const QString extra = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

	HyrInput2DConstructionDialog dialog(nullptr);
	// a wall corner: brick, insulation outside, a plaster strip inside
	dialog.applyRectangles({ rect("Material 1", 0.5, 0.5, 0.36, 3), rect("Material 2", 0.86, 0.5, 0.12, 3),
							 rect("Material 3", 0.5, 3.5, 1.5, 0.24) });
	QTimer::singleShot(300, &dialog, [&dialog, extra]() {
		dialog.findChild<QAction *>("actionAutoGrid")->setChecked(true);
		dialog.selectRectangle(2, HyrInput2DConstructionDialog::HT_INSIDE);
		if (extra == "guides")
			dialog.openGuidesDialog(HyrInput2DConstructionDialog::GT_VERTICAL, 4.2);
		else if (extra == "rectangles")
			dialog.openMaterialsDialog(2);
		else if (extra == "settings")
			dialog.onSettings();
		else if (extra == "resize") {
			QWidget * viewport = dialog.graphicsView()->viewport();
			const HyrInput2DConstructionDialog::ViewLayout layout = dialog.currentLayout();
			const HyrInput2DConstructionDialog::MaterialRect & r = dialog.rectangles()[2];
			const QPointF corner = layout.toScene(dialog.origin().x(), dialog.origin().y(), r.m_x + r.m_width, r.m_y + r.m_height);
			const auto send = [viewport](QEvent::Type type, const QPointF & p, Qt::MouseButton button,
										 Qt::KeyboardModifiers modifiers) {
				QMouseEvent e(type, p, viewport->mapToGlobal(p), button, Qt::LeftButton, modifiers);
				QApplication::sendEvent(viewport, &e);
			};
			send(QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::ShiftModifier);
			send(QEvent::MouseMove, corner + QPointF(30, -20), Qt::NoButton, Qt::ShiftModifier);
			send(QEvent::MouseMove, corner + QPointF(60, -40), Qt::NoButton, Qt::ShiftModifier);
		}
	});
	QTimer::singleShot(2000, &dialog, [shot]() { shootAndClose(shot); });
	// the guides are added through their own input, answered here
	QTimer::singleShot(100, &dialog, [&dialog]() {
		for (double pos : { 2.0, 4.2 }) {
			QTimer::singleShot(50, [pos]() {
				if (QtVela::NumberInputDialog * d = qobject_cast<QtVela::NumberInputDialog *>(QApplication::activeModalWidget())) {
					d->spinBox()->setValue(pos);
					d->accept();
				}
			});
			if (pos < 3)
				dialog.onAddHorizontalGuide();
			else
				dialog.onAddVerticalGuide();
		}
	});
	dialog.exec();
	return 0;
}
