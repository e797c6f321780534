/*
 * Puts a tool bar above a construction view and turns its actions into signals that carry the
 * selected index. Selection drives the bar: setData() and clear() disable it, and the view's
 * layerSelected() leads to onLayerSelected(), which enables it unless read-only and shows the
 * layer's colour on the button. The emitted indices are those of the view, which count from the
 * top layer in the vertical orientation; layerIndex() converts them wherever the layer list itself
 * is accessed.
 */
#include "QtVela_ConstructionViewWidget.h"
#include "ui_QtVela_ConstructionViewWidget.h"

#include <QScreen>
#include <QToolBar>

#include "QtVela_Assert.h"
#include "QtVela_ColorButton.h"
#include "QtVela_ConstructionView.h"

namespace QtVela {

ConstructionViewWidget::ConstructionViewWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::ConstructionViewWidget),
	m_toolBar(new QToolBar),
	m_readOnly(true),
	m_colorButton(new ColorButton(this))
{
	// setupUi() also connects the on_..._triggered() slots to the actions by their names, which is
	// why no connect() for them follows. Renaming an action or its slot breaks the link without a
	// compile error.
	m_ui->setupUi(this);
	// The tool bar was created without a parent; the layout gives it one and so settles its
	// ownership.
	m_ui->verticalLayout->insertWidget(0, m_toolBar);
	m_toolBar->addAction(m_ui->actionAssign_material);
	m_toolBar->addAction(m_ui->actionInsert_layer_left);
	m_toolBar->addAction(m_ui->actionInsert_layer_right);
	m_toolBar->addAction(m_ui->actionMove_layer_left);
	m_toolBar->addAction(m_ui->actionMove_layer_right);
	m_toolBar->addAction(m_ui->actionRemove_layer);
	m_toolBar->addWidget(m_colorButton);

	const QScreen * screen = QGuiApplication::screenAt(QPoint(0, 0));
	// screenAt() returns null when no screen covers the point (0, 0).
	if (screen == nullptr)
		screen = QGuiApplication::primaryScreen();
	QTVELA_ASSERT(screen != nullptr);
	// The bar is 2 pixels higher than its icons: 96 dpi gives 34 and 32, 120 dpi gives 50 and 48.
	if (screen->logicalDotsPerInch() <= 100) {
		m_toolBar->setFixedHeight(34);
		m_toolBar->setIconSize(QSize(32, 32));
	}
	else {
		m_toolBar->setFixedHeight(50);
		m_toolBar->setIconSize(QSize(48, 48));
	}
	enableToolBar(false);
	connect(m_ui->graphicsView, &ConstructionView::layerSelected, this, &ConstructionViewWidget::onLayerSelected);
	connect(m_ui->graphicsView, &ConstructionView::layerDoubleClicked, this,
			&ConstructionViewWidget::onLayerDoubleClicked);
	connect(m_colorButton, &ColorButton::clicked, this, &ConstructionViewWidget::onColorButtonClicked);
}


ConstructionViewWidget::~ConstructionViewWidget() {
	// Frees only the structure of pointers; the widgets in it are children of this widget and go
	// with it.
	delete m_ui;
}


// With 4 layers stacked, 0 becomes 3 and 3 becomes 0, so the same formula works in both
// directions. Negative values pass unchanged, which keeps -1 meaning no layer.
int ConstructionViewWidget::layerIndex(int index) const {
	if (m_ui->graphicsView->isHorizontal() || index < 0)
		return index;
	return m_ui->graphicsView->layers().size() - 1 - index;
}


ConstructionView * ConstructionViewWidget::view() const {
	return m_ui->graphicsView;
}


void ConstructionViewWidget::setData(const QList<ConstructionLayer> & layers, bool readOnly, QString firstLabel,
									 QString secondLabel, int visibleItems, bool horizontal)
{
	m_readOnly = readOnly;
	enableToolBar(false);
	// The labels must be set before the view's setData(), which draws at once.
	m_ui->graphicsView->m_firstLabel = firstLabel;
	m_ui->graphicsView->m_secondLabel = secondLabel;
	m_ui->graphicsView->setData(this, layers, 1, visibleItems, horizontal);
}


void ConstructionViewWidget::clear() {
	enableToolBar(false);
	m_ui->graphicsView->clear();
}


void ConstructionViewWidget::updateView() {
	m_ui->graphicsView->updateView();
}


void ConstructionViewWidget::setBackground(const QColor & color) {
	m_ui->graphicsView->setBackground(color);
}


void ConstructionViewWidget::markLayer(int index) {
	m_ui->graphicsView->markLayer(index);
}


void ConstructionViewWidget::setToolbarVisible(bool visible) {
	m_toolBar->setVisible(visible);
}


void ConstructionViewWidget::setVerticalBoundaryLabels(bool vertical) {
	m_ui->graphicsView->m_verticalBoundaryLabels = vertical;
}


void ConstructionViewWidget::enableToolBar(bool on) {
	const bool enable = on && !m_readOnly;
	// Disabling the bar does not disable its actions, which could still be triggered by other
	// means such as a shortcut. The colour button is governed by the bar alone.
	for (QAction * action : {m_ui->actionAssign_material, m_ui->actionInsert_layer_left,
							 m_ui->actionInsert_layer_right, m_ui->actionRemove_layer, m_ui->actionMove_layer_left,
							 m_ui->actionMove_layer_right})
		action->setEnabled(enable);
	m_toolBar->setEnabled(enable);
}


void ConstructionViewWidget::selectLayer(int index) {
	m_ui->graphicsView->selectLayer(index);
}


void ConstructionViewWidget::on_actionAssign_material_triggered() {
	emit assignMaterial(m_ui->graphicsView->selectedLayer());
}


void ConstructionViewWidget::on_actionInsert_layer_left_triggered() {
	emit insertLayer(m_ui->graphicsView->selectedLayer(), true);
}


void ConstructionViewWidget::on_actionInsert_layer_right_triggered() {
	emit insertLayer(m_ui->graphicsView->selectedLayer(), false);
}


void ConstructionViewWidget::on_actionRemove_layer_triggered() {
	emit removelayer(m_ui->graphicsView->selectedLayer());
}


// The index is read before the signal, because an owner that answers with setData() resets the
// selection. Afterwards the moved layer is selected at its new place: 2 becomes 1, while 0 stays.
void ConstructionViewWidget::on_actionMove_layer_left_triggered() {
	const int s = m_ui->graphicsView->selectedLayer();
	emit moveLayer(s, true);
	selectLayer(s > 0 ? s - 1 : s);
}


void ConstructionViewWidget::on_actionMove_layer_right_triggered() {
	const int s = m_ui->graphicsView->selectedLayer();
	emit moveLayer(s, false);
	// Counted after the signal, on the layers the view holds by then. Of 4 layers, index 1 moves
	// on to 2, while 3 is the last and stays.
	const int last = m_ui->graphicsView->layers().size() - 1;
	selectLayer(s != last ? s + 1 : s);
}


void ConstructionViewWidget::onLayerSelected(int index) {
	enableToolBar(index != -1);
	const int layer = layerIndex(index);
	// Keeps -1 and indices beyond the list from reaching it; the button then keeps its colour.
	if (layer >= 0 && layer < m_ui->graphicsView->layers().size())
		m_colorButton->setColor(m_ui->graphicsView->layers()[layer].m_color);
	emit layerSelected(index);
}


void ConstructionViewWidget::onLayerDoubleClicked(int index) {
	if (!m_readOnly)
		emit assignMaterial(index);
}


void ConstructionViewWidget::onColorButtonClicked() {
	// Kept in a local variable, as a slot of the signal may call setData() and so reset the
	// selection.
	const int s = m_ui->graphicsView->selectedLayer();
	emit changeLayerColor(s, m_colorButton->color());
	// The view's changeLayerColor() expects the caller's order, unlike the signal above, so the
	// index is converted.
	m_ui->graphicsView->changeLayerColor(layerIndex(s), m_colorButton->color());
	// The redraw for the new colour may have replaced the rectangles, so the selection is set
	// again.
	selectLayer(s);
}

} // namespace QtVela
