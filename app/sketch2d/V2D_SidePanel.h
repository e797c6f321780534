#ifndef V2D_SidePanelH
#define V2D_SidePanelH

#include <QGraphicsItem>
#include <QList>
#include <QWidget>

class QComboBox;
class QListWidget;
class QPushButton;
class QSlider;

namespace V2D {

/*! The panel beside the sketch view: a text per selected item, the label properties of the
	measurement chains (font size, line width, unit) and the buttons that export and import
	measurement chains. It only emits signals; construction emits none.
*/
class SidePanel : public QWidget {
	Q_OBJECT
public:
	explicit SidePanel(QWidget * parent = nullptr);

	/*! The list of selected-item texts. */
	QListWidget * listWidget() const { return m_listWidget; }
	QComboBox * fontSizeComboBox() const { return m_comboBoxFontSize; }
	QSlider * lineWidthSlider() const { return m_sliderLineWidth; }
	QComboBox * unitComboBox() const { return m_comboBoxUnit; }
	QPushButton * exportButton() const { return m_pushButtonExport; }
	QPushButton * importButton() const { return m_pushButtonImport; }

signals:
	void fontSizeChanged(int fontSize);
	void measurementChainWidthChanged(int width);
	void unitChanged(QString unit);
	void exportButtonPressed();
	void importButtonPressed();
	void statusMessageChanged(QString message);

public slots:
	/*! One entry per pointer, in list order: the text of a material item, of an edge item, the
		name of an area item; an empty entry for anything else (chains, null pointers).
	*/
	void setSelectedItems(QList<QGraphicsItem*> items);

private:
	QListWidget *	m_listWidget = nullptr;
	QComboBox *		m_comboBoxFontSize = nullptr;
	QSlider *		m_sliderLineWidth = nullptr;
	QComboBox *		m_comboBoxUnit = nullptr;
	QPushButton *	m_pushButtonExport = nullptr;
	QPushButton *	m_pushButtonImport = nullptr;
};

} // namespace V2D

#endif // V2D_SidePanelH
