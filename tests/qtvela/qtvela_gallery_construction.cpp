/*
 * Builds one list of layers and hands it to two widgets, which differ in the flags passed to
 * setData and in their markers. Only the first widget has its signals connected, so actions in the
 * second print nothing. The handlers just print their arguments and leave the layer list as it is.
 */
#include <cstdio>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <QtVela_ConstructionView.h>
#include <QtVela_ConstructionViewWidget.h>

/*! Two construction view widgets (qtvela_gallery construction): a three-layer wall drawn side by
	side with a marked layer, a line marker, an area marker and an insulation layer, and the same
	wall stacked. The tool bar's signals are printed. Runs until the window is closed.
*/
int showConstruction(QApplication & app) {
	QList<QtVela::ConstructionLayer> layers;
	// Widths add up to 0.375, with layer borders at 0.015, 0.255 and 0.375.
	struct Layer { double width; const char * name; int hatching; };
	const Layer data[] = {{0.015, "Lime plaster", 0}, {0.24, "Solid brick", 1}, {0.12, "Mineral wool", 7}};
	for (int i = 0; i < 3; ++i) {
		QtVela::ConstructionLayer l;
		l.m_width = data[i].width;
		l.m_name = data[i].name;
		l.m_hatching = data[i].hatching;
		// Colours are taken by position, so ColorList needs at least as many entries as there are
		// rows in data.
		l.m_color = QtVela::ConstructionView::ColorList[static_cast<std::size_t>(i)];
		// The id equals the position in the list, here 0 to 2.
		l.m_id = i;
		layers << l;
	}
	// Lives on the stack and owns both widgets as their parent, so they are destroyed with it
	// after the event loop returns.
	QWidget window;
	window.setWindowTitle("Construction view widget");
	QHBoxLayout * row = new QHBoxLayout(&window);
	QtVela::ConstructionViewWidget * side = new QtVela::ConstructionViewWidget(&window);
	QtVela::ConstructionViewWidget * stacked = new QtVela::ConstructionViewWidget(&window);
	// Stretch factors 3 and 1 share the width: of 1200 pixels roughly 900 and 300, less margins
	// and spacing.
	row->addWidget(side, 3);
	row->addWidget(stacked, 1);
	window.resize(1200, 500);
	window.show();
	side->setData(layers, false, "Inside", "Outside", 7, true);
	side->markLayer(1);
	side->view()->addLinemarker(0.1, QPen(Qt::red, 2), "Sensor 1");
	QtVela::ConstructionGraphicsSceneBase::AreaMarker area;
	// Counted from the first layer's outer face, 0.3 to 0.35 lies within the mineral wool, which
	// spans 0.255 to 0.375.
	area.m_startPos = 0.3;
	area.m_endPos = 0.35;
	area.m_pen = QPen(Qt::darkRed);
	side->view()->setAreaMarker(area);
	side->updateView();
	stacked->setData(layers, true, "Inside", "Outside", 7, false);
	stacked->view()->addLinemarker(0.2, QPen(Qt::blue, 1), "Sensor 2");

	QObject::connect(side, &QtVela::ConstructionViewWidget::layerSelected, [](int i) { std::printf("selected %d\n", i); });
	QObject::connect(side, &QtVela::ConstructionViewWidget::assignMaterial, [](int i) { std::printf("assign material %d\n", i); });
	QObject::connect(side, &QtVela::ConstructionViewWidget::insertLayer, [](int i, bool left) { std::printf("insert %d %s\n", i, left ? "left" : "right"); });
	QObject::connect(side, &QtVela::ConstructionViewWidget::moveLayer, [](int i, bool left) { std::printf("move %d %s\n", i, left ? "left" : "right"); });
	QObject::connect(side, &QtVela::ConstructionViewWidget::removelayer, [](int i) { std::printf("remove %d\n", i); });
	QObject::connect(side, &QtVela::ConstructionViewWidget::changeLayerColor, [](int i, QColor c) { std::printf("colour %d %s\n", i, qPrintable(c.name())); });
	return app.exec();
}
