#ifndef Chl_LegendH
#define Chl_LegendH

#include <qwt_legend.h>
#include <qwt_plot.h>

namespace CHL {

/*! The legend of a chart outside its canvas, without scroll bars; every label has the same
	spacing between icon and text.
*/
class Legend : public QwtLegend {
	Q_OBJECT
public:
	/*! Inserts the legend into 'parent' (not null) at 'position'. */
	Legend(QwtPlot * parent, QwtPlot::LegendPosition position);
	~Legend() override;

	/*! The spacing between icon and text of every label, also of those created later. */
	void setSpacing(int spacing);
	int spacing() const { return m_spacing; }
	/*! The maximum number of columns (0 for no limit). */
	void setMaxColumns(unsigned int columns);

public Q_SLOTS:
	/*! Called when the plot's legend data change; the entries keep the plot's order. */
	void sortLegend();

protected:
	QWidget * createWidget(const QwtLegendData & data) const override;

private:
	int	m_spacing = 5;
};

} // namespace CHL

#endif // Chl_LegendH
