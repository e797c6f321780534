#ifndef Chl_LineSeriesSelectionComboBoxH
#define Chl_LineSeriesSelectionComboBoxH

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QPointer>

namespace CHL {

class AbstractChartModel;
class AbstractLineSeriesModel;
class SeriesListDelegate;
class SeriesListModel;

/*! A combo box of the series of a line-series chart model: every entry, like the closed box,
	shows the series' line, marker and title as a small legend entry, and the current index is
	the index of the selected series (currentIndexChanged(int) reports a change).

	Without a line-series model (none set, another kind of chart model, or the model was
	destroyed) the box is empty and disabled. A change of a series' look in the model repaints
	the box at once.
*/
class LineSeriesSelectionComboBox : public QComboBox {
	Q_OBJECT
public:
	explicit LineSeriesSelectionComboBox(QWidget * parent = nullptr);
	~LineSeriesSelectionComboBox() override;

	/*! Lists the series of 'model' (not owned) with the first one selected; a null model or one
		that is no line-series model empties and disables the box.
	*/
	void setModel(AbstractChartModel * model);
	/*! The line-series model listed; null for none. */
	AbstractLineSeriesModel * chartModel() const { return m_chartModel; }

protected:
	void paintEvent(QPaintEvent * event) override;

private:
	/*! The box's own list model is set by setModel(AbstractChartModel *) alone. */
	using QComboBox::setModel;
	/*! Empties and disables the box. */
	void showNoModel();
	/*! Deletes the list model and its delegate; the pop-up gets its standard delegate back. */
	void dropListModel();

	/*! The listed chart model, guarded: null once it is destroyed. */
	QPointer<AbstractLineSeriesModel>	m_chartModel;
	/*! The box's item model while a chart model is listed; owned. */
	SeriesListModel *					m_listModel = nullptr;
	/*! The delegate of the list model's rows; owned (a child of the box). */
	SeriesListDelegate *				m_seriesDelegate = nullptr;
	/*! The delegate the pop-up had before a list model was set. */
	QPointer<QAbstractItemDelegate>		m_standardDelegate;
};

} // namespace CHL

#endif // Chl_LineSeriesSelectionComboBoxH
