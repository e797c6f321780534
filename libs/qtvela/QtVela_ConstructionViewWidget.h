#ifndef QtVela_ConstructionViewWidgetH
#define QtVela_ConstructionViewWidgetH

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include "QtVela_ConstructionGraphicsSceneBase.h"
#include "QtVela_Export.h"

class QToolBar;

namespace QtVela {

namespace Ui {
class ConstructionViewWidget;
}

class ColorButton;
class ConstructionView;

/*! A construction view with a tool bar for editing the layers: assign material, insert left or
	right, move left or right, remove, and a colour button. The widget only announces the edits
	(the owner changes the construction and calls setData() again); it changes a layer's colour in
	the view itself. Read-only (the default) keeps the tool bar disabled and double clicks silent.
	GUI thread only.
*/
class QTVELA_EXPORT ConstructionViewWidget : public QWidget {
	Q_OBJECT
public:
	explicit ConstructionViewWidget(QWidget * parent = nullptr);
	~ConstructionViewWidget() override;

	/*! Shows the layers (texts measured on this widget); the tool bar stays disabled until a
		layer is selected.
	*/
	void setData(const QList<ConstructionLayer> & layers, bool readOnly, QString firstLabel, QString secondLabel,
				 int visibleItems, bool horizontal);
	/*! Disables the tool bar and empties the view. */
	void clear();
	void updateView();
	void setBackground(const QColor & color);
	void markLayer(int index);
	void setToolbarVisible(bool visible);
	/*! Rotated boundary labels from the next drawing on. */
	void setVerticalBoundaryLabels(bool vertical);
	/*! Enables the tool bar and its actions when 'on' and the widget is not read-only. */
	void enableToolBar(bool on);

	ConstructionView * view() const;
	QToolBar * toolBar() const { return m_toolBar; }
	ColorButton * colorButton() const { return m_colorButton; }
	bool isReadOnly() const { return m_readOnly; }

public slots:
	void selectLayer(int index);

signals:
	void layerSelected(int index);
	void assignMaterial(int index);
	void insertLayer(int index, bool left);
	void moveLayer(int index, bool left);
	void removelayer(int index);
	void changeLayerColor(int index, QColor color);

private slots:
	void on_actionAssign_material_triggered();
	void on_actionInsert_layer_left_triggered();
	void on_actionInsert_layer_right_triggered();
	void on_actionRemove_layer_triggered();
	void on_actionMove_layer_left_triggered();
	void on_actionMove_layer_right_triggered();
	void onLayerSelected(int index);
	void onLayerDoubleClicked(int index);
	void onColorButtonClicked();

private:
	/*! The caller's index of the layer with this index in the view (which counts from the top
		layer in the vertical orientation).
	*/
	int layerIndex(int index) const;

	Ui::ConstructionViewWidget *	m_ui;
	QToolBar *						m_toolBar;
	bool							m_readOnly;
	ColorButton *					m_colorButton;
};

} // namespace QtVela

#endif // QtVela_ConstructionViewWidgetH
