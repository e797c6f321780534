#ifndef Chl_BarLabelScaleDrawH
#define Chl_BarLabelScaleDrawH

#include <QStringList>

#include <qwt_scale_draw.h>
#include <qwt_text.h>

namespace CHL {

/*! The scale draw of the x axis of a bar chart: the tick at position i is labelled with the
	text of group i (groups standing at 0, 1, 2, ...), instead of a number.
*/
class BarLabelScaleDraw : public QwtScaleDraw {
public:
	BarLabelScaleDraw();

	/*! The label of the group at 'value' rounded to the nearest whole number (halves away
		from zero); an empty text where there is no group.
	*/
	QwtText label(double value) const override;

	const QStringList & labels() const { return m_labels; }
	/*! Sets the group labels and drops the labels drawn with the old ones. */
	void setLabels(const QStringList & labels);

private:
	QStringList	m_labels;
};

} // namespace CHL

#endif // Chl_BarLabelScaleDrawH
