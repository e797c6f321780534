#ifndef Chl_SeriesListDelegateH
#define Chl_SeriesListDelegateH

#include <QItemDelegate>

namespace CHL {

class AbstractChartModel;
class SeriesListModel;

/*! Paints the rows of a SeriesListModel as small legend entries: a piece of the series' line in
	its pen, its marker symbol on that line, and its title beside it.
*/
class SeriesListDelegate : public QItemDelegate {
	Q_OBJECT
public:
	/*! A delegate for the rows of 'model' (not null; not owned). */
	explicit SeriesListDelegate(SeriesListModel * model, QObject * parent = nullptr);

	/*! Background, selection and focus as usual, then the series entry of the row. */
	void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override;

	/*! Draws the entry of series 'seriesIndex' of the line-series model 'model' into 'rect':
		the line over the first fifth of the width (at least 5 pixels), the marker on its middle
		(2 pixels up to the row height - 2 at most, 4 at least), the title in the rest, elided at
		the right when it does not fit. A rectangle too narrow for a title gets only the line.
		Draws nothing without a model or for an index outside its series.
	*/
	static void paintLineSymbolText(QPainter * painter, const QRect & rect, const AbstractChartModel * model,
									int seriesIndex);

private:
	/*! The list whose rows are painted. */
	SeriesListModel *	m_model;
};

} // namespace CHL

#endif // Chl_SeriesListDelegateH
