#ifndef Chl_DateScaleDrawH
#define Chl_DateScaleDrawH

#include <QStringList>

#include <qwt_date_scale_draw.h>
#include <qwt_text.h>

namespace CHL {

/*! The scale draw of an axis in date-time mode: ticks are labelled with calendar dates and
	times, one format per tick spacing (QwtDate::IntervalType, millisecond to year).

	Axis values are milliseconds since 1970-01-01T00:00:00 UTC. The two characters ";;" in a
	format stand for a line break (so that a format can be kept in one line of a file): the
	hour format "hh:mm;;dd.MM." shows the time above the date.

	A new scale draw shows UTC times in the default formats. Labels never run together: month
	names of some languages are longer than the tick spacing was chosen for, and a label that
	would overlap the one drawn before it (in axis direction, with a gap of one average
	character) is left out; its tick stays.
*/
class DateScaleDraw : public QwtDateScaleDraw {
public:
	DateScaleDraw();
	~DateScaleDraw() override;

	/*! The eight default formats, in interval-type order (millisecond first). */
	static QStringList defaultFormats();

	/*! Sets one format per interval type, in interval-type order; ";;" becomes a line break.
		A list of another length than eight changes nothing.
	*/
	void setDateFormats(const QStringList & formats);

	/*! The label of 'value' in the format of the current tick spacing, or, with 'level' above
		0, in the format that many interval types finer (not finer than milliseconds).
	*/
	QwtText dateLabel(double value, int level) const;

	/*! The major ticks of the current scale that get a label at 'font', in axis direction:
		the first one, and then each one whose label does not overlap the last label kept.
		Needs the scale map (length and position) of the axis.
	*/
	QList<double> labelledTicks(const QFont & font) const;

	void draw(QPainter * painter, const QPalette & palette) const override;

protected:
	void drawLabel(QPainter * painter, double value) const override;

private:
	/*! The ticks labelled by the current draw() call. */
	mutable QList<double>	m_labelledTicks;
};

} // namespace CHL

#endif // Chl_DateScaleDrawH
