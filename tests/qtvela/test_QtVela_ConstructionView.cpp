/*
 * Drives the construction sketch through real widgets and reads the outcome from signal spies,
 * scene items and exported files. A small wall of three layers is the common input; helpers find a
 * layer's rectangle by its item data and turn it into a point the mouse can hit. Within a test the
 * steps build on each other, since selection, colours and signal counts carry over from one to the
 * next. Layers go in in the caller's order, but a vertical view numbers them from the top, which
 * reverses that order.
 */
#include <algorithm>
#include <memory>

#include <QAction>
#include <QBuffer>
#include <QColorDialog>
#include <QEnterEvent>
#include <QGraphicsRectItem>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QXmlStreamReader>
#include <QtTest>

#include <gtest/gtest.h>

#include <QtVela_ColorButton.h>
#include <QtVela_ConstructionView.h>
#include <QtVela_ConstructionViewHoverToSelect.h>
#include <QtVela_ConstructionViewWidget.h>

#include "QtTestPrinters.h"
#include "QtVelaDialogDriver.h"

using QtVela::ConstructionLayer;
using QtVela::ConstructionView;

namespace {

QList<ConstructionLayer> threeLayers() {
	QList<ConstructionLayer> layers;
	const double widths[] = {0.02, 0.2, 0.1};
	for (int i = 0; i < 3; ++i) {
		ConstructionLayer l;
		l.m_width = widths[i];
		l.m_color = ConstructionView::ColorList[static_cast<std::size_t>(i)];
		l.m_name = QString("layer %1").arg(i);
		layers << l;
	}
	return layers;
}

/*! The layer rectangle with this item data in the view's scene (null when none). */
QGraphicsItem * layerItem(const ConstructionView & view, int index) {
	// The test for a selectable rectangle comes before the index, because an item without data(0)
	// reads as 0 and would otherwise pass for layer 0.
	for (QGraphicsItem * item : view.constructionScene()->items())
		if (item->type() == QGraphicsRectItem::Type && (item->flags() & QGraphicsItem::ItemIsSelectable)
			&& item->data(0).toInt() == index)
			return item;
	return nullptr;
}

/*! The centre of the layer in viewport coordinates. */
QPoint centreOf(const ConstructionView & view, int index) {
	QGraphicsItem * item = layerItem(view, index);
	return item == nullptr ? QPoint(-1, -1) : view.mapFromScene(item->sceneBoundingRect().center());
}

/*! A shown window holding a view of 400 x 200 pixels (child widgets get their resize events at once). */
struct ViewFixture {
	// The data is set last, when the window is shown and the view has its size, so the first
	// drawing is made for 400 x 200 pixels.
	explicit ViewFixture(bool horizontal = true) {
		window.resize(500, 300);
		view = new ConstructionView(&window);
		view->setGeometry(0, 0, 400, 200);
		window.show();
		view->setData(view, threeLayers(), 1, 7, horizontal);
	}
	QWidget				window;
	// Owned by the window through the Qt parent, so it is not deleted here and is valid as long as
	// the fixture.
	ConstructionView *	view;
};

/*! The A2 paint rectangle of a printer in screen resolution, in its pixels. */
QRect a2PaintRect() {
	// Measured instead of written down as numbers, since resolution and default margins depend on
	// the platform and its printer.
	QPrinter printer(QPrinter::ScreenResolution);
	printer.setPageSize(QPageSize(QPageSize::A2));
	return printer.pageLayout().paintRectPixels(printer.resolution());
}

} // namespace


// Growing by 4 pixels in both directions must not redraw. A change of 5 is enough: the last step
// only takes the height from 204 to 199 and gives the second signal.
TEST(QtVelaConstructionView, RedrawsWhenTheSizeChangesByTheMargin) {
	ViewFixture f;
	QSignalSpy resized(f.view, &ConstructionView::resized);
	f.view->resize(404, 204);
	EXPECT_EQ(resized.count(), 0);
	f.view->resize(409, 204);
	ASSERT_EQ(resized.count(), 1);
	// the frame lies 5 pixels inside the viewport (the view's own frame around it aside)
	const QSize viewport = f.view->viewport()->size();
	// Width and height lose the same amount to the view's frame; a scroll bar on one side only
	// would make the two differences unequal.
	EXPECT_EQ(viewport.width() - 409, viewport.height() - 204);
	// A QRect built from two points includes both corners: for a width of 400 it runs from 5 to
	// 394, which is 390 pixels, the same as width - 10 in the QRectF below.
	EXPECT_EQ(resized.front().front().toRect(), QRect(QPoint(5, 5), QPoint(viewport.width() - 6, viewport.height() - 6)));
	EXPECT_EQ(f.view->constructionScene()->frame(), QRectF(5, 5, viewport.width() - 10, viewport.height() - 10));
	f.view->resize(409, 199);
	EXPECT_EQ(resized.count(), 2);
}


TEST(QtVelaConstructionView, ClickSelectsALayerOnce) {
	ViewFixture f;
	QSignalSpy selected(f.view, &ConstructionView::layerSelected);
	QSignalSpy doubleClicked(f.view, &ConstructionView::layerDoubleClicked);
	QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, centreOf(*f.view, 1));
	ASSERT_EQ(selected.count(), 1);
	EXPECT_EQ(selected.front().front().toInt(), 1);
	EXPECT_EQ(f.view->selectedLayer(), 1);
	QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, centreOf(*f.view, 1));
	EXPECT_EQ(selected.count(), 1) << "already selected";
	// beside the layers: nothing happens, the selection stays
	QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
	EXPECT_EQ(selected.count(), 1);
	EXPECT_EQ(f.view->selectedLayer(), 1);
	EXPECT_TRUE(layerItem(*f.view, 1)->isSelected());
	// Graphics items start at z value 0, so the selected layer is drawn above neighbours left at
	// the default.
	EXPECT_EQ(layerItem(*f.view, 1)->zValue(), 1);
	// the right button selects nothing
	QTest::mouseClick(f.view->viewport(), Qt::RightButton, {}, centreOf(*f.view, 2));
	EXPECT_EQ(f.view->selectedLayer(), 1);

	// a double click on another layer selects it and reports it; beside the layers nothing
	QTest::mouseDClick(f.view->viewport(), Qt::LeftButton, {}, centreOf(*f.view, 2));
	EXPECT_EQ(f.view->selectedLayer(), 2);
	// One double click may be reported more than once; only the last report has to name layer 2.
	// The check beside the layers therefore compares with the count taken before it, not with a
	// fixed number.
	ASSERT_GE(doubleClicked.count(), 1);
	EXPECT_EQ(doubleClicked.back().front().toInt(), 2);
	const int before = doubleClicked.count();
	QTest::mouseDClick(f.view->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
	EXPECT_EQ(doubleClicked.count(), before);

	// selection by index, and an index no layer has
	f.view->selectLayer(0);
	EXPECT_EQ(f.view->selectedLayer(), 0);
	EXPECT_FALSE(layerItem(*f.view, 2)->isSelected());
	// An unknown index does not keep the old selection: layer 0 was selected and -1 is left.
	f.view->selectLayer(7);
	EXPECT_EQ(f.view->selectedLayer(), -1);
}


// The top rectangle is found by its position, not by its number, so the test does not assume the
// order it is to prove.
TEST(QtVelaConstructionView, VerticalViewCountsFromTheTop) {
	ViewFixture f(false);
	QSignalSpy selected(f.view, &ConstructionView::layerSelected);
	// the top rectangle
	QGraphicsItem * top = nullptr;
	// Scene y grows downwards, so the smallest top() is the uppermost layer.
	for (int i = 0; i < 3; ++i)
		if (top == nullptr || layerItem(*f.view, i)->sceneBoundingRect().top() < top->sceneBoundingRect().top())
			top = layerItem(*f.view, i);
	ASSERT_NE(top, nullptr);
	// The caller's layer 2 lies on top, yet a click on it reports 0: the caller's 0, 1, 2 are
	// shown as 2, 1, 0.
	EXPECT_EQ(static_cast<QGraphicsRectItem *>(top)->brush().color(), ConstructionView::ColorList[2]);
	QTest::mouseClick(f.view->viewport(), Qt::LeftButton, {}, f.view->mapFromScene(top->sceneBoundingRect().center()));
	ASSERT_EQ(selected.count(), 1);
	EXPECT_EQ(selected.front().front().toInt(), 0);
}


TEST(QtVelaConstructionView, PixmapSvgAndPrintUseAnA2Page) {
	ViewFixture f;
	const QRectF frameOnScreen = f.view->constructionScene()->frame();
	const QRect paint = a2PaintRect();
	ASSERT_GT(paint.width(), 400);
	// as wide as the paint rectangle, half as high (truncated)
	const double factor = double(paint.width()) / 400;
	// The drawing keeps the 400 x 200 shape of the view. A paint rectangle 1000 pixels wide would
	// give a factor of 2.5 and a pixmap of 1000 x 500.
	const QSize expected(static_cast<int>(400 * factor), static_cast<int>(200 * factor));
	const QPixmap pixmap = f.view->createPixmap();
	EXPECT_EQ(pixmap.size(), expected);
	const QImage image = pixmap.toImage();
	EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
	// Layer 1 reaches from 0.02 to 0.22 of the wall's 0.32, so the middle at 0.16 falls inside it.
	EXPECT_EQ(image.pixelColor(expected.width() / 2, expected.height() / 2), ConstructionView::ColorList[1])
		<< "the middle of the wall lies in the thick layer";

	QBuffer svg;
	svg.open(QIODevice::WriteOnly);
	f.view->createSvg(&svg);
	QXmlStreamReader xml(svg.data());
	QString viewBox;
	QString title;
	// atEnd() also becomes true on malformed XML, which is why hasError() is asked after the loop.
	while (!xml.atEnd()) {
		if (xml.readNext() != QXmlStreamReader::StartElement)
			continue;
		if (xml.name() == QLatin1String("svg"))
			viewBox = xml.attributes().value("viewBox").toString();
		else if (xml.name() == QLatin1String("title"))
			title = xml.readElementText();
	}
	EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
	EXPECT_EQ(viewBox, QString("0 0 %1 %2").arg(expected.width()).arg(expected.height()));
	EXPECT_EQ(title, QString("Construction Sketch"));

	// the view's own scene stays as it was
	EXPECT_EQ(f.view->constructionScene()->frame(), frameOnScreen);

	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString pdf = dir.filePath("sketch.pdf");
	{
		// The inner block destroys the printer before pdfinfo opens the file. It starts with A4,
		// so the A2 page found afterwards must have been set by print().
		QPrinter printer(QPrinter::HighResolution);
		printer.setOutputFormat(QPrinter::PdfFormat);
		printer.setOutputFileName(pdf);
		printer.setPageSize(QPageSize(QPageSize::A4));
		f.view->print(&printer);
		EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A2) << "left with the A2 page";
	}
	// Without the tool only the checks of the PDF's content are skipped; everything above has
	// already run and its failures still count.
	const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
	if (pdfinfo.isEmpty())
		GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
	QProcess info;
	info.start(pdfinfo, {pdf});
	ASSERT_TRUE(info.waitForFinished(30000));
	const QString out = QString::fromUtf8(info.readAllStandardOutput());
	EXPECT_TRUE(out.contains(QRegularExpression("Pages:\\s+1\\n"))) << out.toStdString();
	// A2 upright is 420 x 594 mm; at 72 points per 25.4 mm that is 1190.55 x 1683.78, rounded to
	// 1191 x 1684.
	EXPECT_TRUE(out.contains(QRegularExpression("Page size:\\s+1191 x 1684 pts"))) << out.toStdString();
}


// The test never turns the event loop itself, so the count has to rise during the calls. Marking a
// layer and setting the background leave it at 0 until a call that draws.
TEST(QtVelaConstructionView, ModifiersWaitForTheNextDrawing) {
	ViewFixture f;
	auto * scene = f.view->constructionScene();
	QSignalSpy changed(scene, &QGraphicsScene::changed);
	f.view->markLayer(1);
	f.view->setBackground(Qt::black);
	EXPECT_EQ(changed.count(), 0);
	f.view->addLinemarker(0.05, QPen(Qt::red), "sensor");		// draws
	EXPECT_EQ(changed.count(), 1);
	// Index 5 is outside the three layers, so the call must neither change a colour nor cause a
	// drawing.
	f.view->changeLayerColor(5, Qt::red);							// no such layer
	EXPECT_EQ(changed.count(), 1);
	f.view->changeLayerColor(0, Qt::red);
	EXPECT_EQ(changed.count(), 2);
	EXPECT_EQ(f.view->layers()[0].m_color, QColor(Qt::red));
	f.view->clear();
	EXPECT_TRUE(f.view->layers().isEmpty());

	// without a scene nothing happens
	ConstructionView empty;
	empty.markLayer(1);
	empty.addLinemarker(0.1, QPen(), "x");
	empty.selectLayer(0);
	empty.updateView();
	// Still null: none of these calls creates a scene on the way.
	EXPECT_EQ(empty.constructionScene(), nullptr);
}


TEST(QtVelaConstructionView, HoverOverlaySurvivesARedraw) {
	QWidget window;
	auto * view = new QtVela::ConstructionViewHoverToSelect(&window);
	view->setGeometry(0, 0, 300, 150);
	window.show();
	view->setData(view, {}, 1, 7, true);
	view->updateEditIcon();		// an empty view shows the edit symbol
	ASSERT_NE(view->pixmapItem(), nullptr);
	EXPECT_FALSE(view->pixmapItem()->pixmap().isNull()) << "edit symbol from the resources";

	view->setData(view, threeLayers(), 1, 7, true);
	// Enter and leave are sent straight to the view, so the overlay does not depend on where the
	// real mouse pointer is. The same event objects are sent again after the redraw.
	QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
	QApplication::sendEvent(view, &enter);
	ASSERT_NE(view->overlayItem(), nullptr);
	// the drawing's frame, enlarged by a tenth on every side
	const QRectF frame = view->constructionScene()->sceneRect();
	// adjusted() moves each edge by itself, so the size grows by a fifth: a 200 x 100 frame at the
	// origin becomes 240 x 120 at (-20, -10).
	EXPECT_EQ(view->overlayItem()->rect(),
			  frame.adjusted(-0.1 * frame.width(), -0.1 * frame.height(), 0.1 * frame.width(), 0.1 * frame.height()));
	// a redraw deletes every item; leaving afterwards must not touch them
	view->addLinemarker(0.1, QPen(Qt::red), "");
	QEvent leave(QEvent::Leave);
	QApplication::sendEvent(view, &leave);
	EXPECT_EQ(view->overlayItem(), nullptr);
	QApplication::sendEvent(view, &enter);
	QApplication::sendEvent(view, &leave);
	// The edit symbol belongs to the empty view; with layers set, hovering must leave no pixmap
	// item in the scene.
	for (QGraphicsItem * item : view->constructionScene()->items())
		EXPECT_NE(item->type(), QGraphicsPixmapItem::Type);

	QSignalSpy clicked(view, &QtVela::ConstructionViewHoverToSelect::sceneClicked);
	QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
	EXPECT_EQ(clicked.count(), 1);
}


TEST(QtVelaConstructionViewWidget, ReadOnlyWidgetSelectsButDoesNotEdit) {
	QtVela::ConstructionViewWidget widget;
	widget.resize(500, 326);
	widget.show();
	EXPECT_EQ(widget.objectName(), QString("QtVela__ConstructionViewWidget"));
	EXPECT_EQ(widget.toolBar()->actions().size(), 7) << "six actions and the colour button";
	// The true after the layers makes the widget read-only. Selecting still works and is
	// announced, while a double click asks for no material and the tool bar stays disabled despite
	// the selection.
	widget.setData(threeLayers(), true, "inside", "outside", 7, true);
	QSignalSpy assign(&widget, &QtVela::ConstructionViewWidget::assignMaterial);
	QSignalSpy selected(&widget, &QtVela::ConstructionViewWidget::layerSelected);
	ConstructionView * view = widget.view();
	QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centreOf(*view, 1));
	EXPECT_EQ(view->selectedLayer(), 1);
	EXPECT_EQ(selected.count(), 1);
	EXPECT_EQ(assign.count(), 0);
	EXPECT_FALSE(widget.toolBar()->isEnabled());
	// Checked apart from the tool bar, because an action can also be triggered without it.
	EXPECT_FALSE(widget.findChild<QAction *>("actionRemove_layer")->isEnabled());
}


TEST(QtVelaConstructionViewWidget, ToolBarEditsTheSelectedLayer) {
	QtVela::ConstructionViewWidget widget;
	widget.resize(500, 326);
	widget.show();
	widget.setData(threeLayers(), false, "inside", "outside", 7, true);
	EXPECT_FALSE(widget.toolBar()->isEnabled()) << "until a layer is selected";
	QSignalSpy move(&widget, &QtVela::ConstructionViewWidget::moveLayer);
	QSignalSpy insert(&widget, &QtVela::ConstructionViewWidget::insertLayer);
	QSignalSpy remove(&widget, &QtVela::ConstructionViewWidget::removelayer);
	QSignalSpy assign(&widget, &QtVela::ConstructionViewWidget::assignMaterial);
	// Looks actions up by object name; the strings must match the widget's names exactly, as
	// findChild() returns null for others.
	auto action = [&](const char * name) { return widget.findChild<QAction *>(name); };

	widget.selectLayer(0);
	EXPECT_TRUE(widget.toolBar()->isEnabled());
	EXPECT_EQ(widget.colorButton()->color(), ConstructionView::ColorList[0]);
	action("actionMove_layer_left")->trigger();
	ASSERT_EQ(move.count(), 1);
	// The arguments are the index before the move and true for left, false for right. At either
	// end of the wall the signal still goes out; only the selection stays where it is.
	EXPECT_EQ(move.back(), (QList<QVariant>{0, true}));
	EXPECT_EQ(widget.view()->selectedLayer(), 0) << "the first layer stays first";

	widget.selectLayer(2);
	action("actionMove_layer_right")->trigger();
	EXPECT_EQ(move.back(), (QList<QVariant>{2, false}));
	EXPECT_EQ(widget.view()->selectedLayer(), 2) << "the last layer stays last";
	widget.selectLayer(1);
	action("actionMove_layer_right")->trigger();
	// Away from the ends the selection follows the moved layer, from 1 to 2 here and back to 1
	// below.
	EXPECT_EQ(widget.view()->selectedLayer(), 2);
	action("actionMove_layer_left")->trigger();
	EXPECT_EQ(move.back(), (QList<QVariant>{2, true}));
	EXPECT_EQ(widget.view()->selectedLayer(), 1);

	action("actionInsert_layer_left")->trigger();
	action("actionInsert_layer_right")->trigger();
	// Both insertions carry index 1, so the first one did not shift the selection.
	EXPECT_EQ(insert.front(), (QList<QVariant>{1, true}));
	EXPECT_EQ(insert.back(), (QList<QVariant>{1, false}));
	action("actionRemove_layer")->trigger();
	EXPECT_EQ(remove.back(), (QList<QVariant>{1}));
	action("actionAssign_material")->trigger();
	QTest::mouseDClick(widget.view()->viewport(), Qt::LeftButton, {}, centreOf(*widget.view(), 2));
	ASSERT_GE(assign.count(), 2);
	EXPECT_EQ(assign.front(), (QList<QVariant>{1}));
	EXPECT_EQ(assign.back(), (QList<QVariant>{2}));

	// the colour button: the picked colour goes to the layer and is announced
	QSignalSpy color(&widget, &QtVela::ConstructionViewWidget::changeLayerColor);
	// The double click above left layer 2 selected, so layer 1 is chosen again before its colour
	// is changed.
	widget.selectLayer(1);
	const QColor picked(0x12, 0x34, 0x56);
	{
		// The driver has to exist before the click, because the dialog opens and is answered while
		// click() is still running.
		test::DialogDriver driver([&](QWidget * w) {
			QColorDialog * dlg = qobject_cast<QColorDialog *>(w);
			ASSERT_NE(dlg, nullptr);
			dlg->setCurrentColor(picked);
			dlg->accept();
		});
		// Keeps out the platform's own dialog, which the driver could not steer reliably.
		widget.colorButton()->setDontUseNativeDialog(true);
		widget.colorButton()->click();
		EXPECT_TRUE(driver.handled());
	}
	ASSERT_EQ(color.count(), 1);
	EXPECT_EQ(color.front().at(0).toInt(), 1);
	EXPECT_EQ(color.front().at(1).value<QColor>(), picked);
	EXPECT_EQ(widget.view()->layers()[1].m_color, picked);
	EXPECT_EQ(widget.view()->selectedLayer(), 1) << "selected again after the redraw";

	widget.clear();
	EXPECT_FALSE(widget.toolBar()->isEnabled());
}


// Shown index 0 stands for the caller's index 3 - 1 - 0 = 2, and the new colour has to be written
// there.
TEST(QtVelaConstructionViewWidget, VerticalColourChangeReachesTheShownLayer) {
	QtVela::ConstructionViewWidget widget;
	widget.resize(300, 500);
	widget.show();
	widget.setData(threeLayers(), false, "", "", 7, false);
	widget.selectLayer(0);		// the top layer: the caller's last one
	EXPECT_EQ(widget.colorButton()->color(), ConstructionView::ColorList[2]);
	widget.colorButton()->setColor(Qt::red);
	// setColor() only prepares the button; calling the slot by name then applies the colour
	// without opening a dialog. The name is resolved at run time, so renaming the slot does not
	// break the build but this call.
	QMetaObject::invokeMethod(&widget, "onColorButtonClicked");
	EXPECT_EQ(widget.view()->layers()[2].m_color, QColor(Qt::red));
	// The caller's layer 0 keeps its colour, which shows that the shown index was not used
	// directly on the list.
	EXPECT_EQ(widget.view()->layers()[0].m_color, ConstructionView::ColorList[0]);
}
