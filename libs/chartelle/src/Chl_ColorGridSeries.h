#ifndef Chl_ColorGridSeriesH
#define Chl_ColorGridSeriesH

#include <QPen>
#include <QString>

#include <qwt_interval.h>

#include "Chl_ChartSeries.h"

namespace CHL {

class PlotSpectrogram;

/*! The series of a colour grid chart: the grid drawn by a PlotSpectrogram as a coloured
	image, as contour lines, or both.

	The series keeps the contour settings that are combined before they reach the spectrogram:
	the contour interval (turned into the list of levels within the z range), the contour pen
	and whether each level takes its colour from the colour map.

	The grid arrays belong to the caller (the chart model) and must outlive their use.
*/
class ColorGridSeries : public ChartSeries {
	Q_OBJECT
public:
	/*! Levels of one contour list at most; a finer interval leaves the levels unchanged. */
	static const int MAX_CONTOUR_LEVELS = 10000;

	/*! A series with an empty title and no chart. */
	ColorGridSeries();
	/*! Creates the spectrogram with 'title' and attaches it to 'chart'. */
	ColorGridSeries(Chart * chart, const QString & title);
	~ColorGridSeries() override;

	/*! 4. */
	int type() const override;

	/*! Hands a grid to the spectrogram: 'xGridSize' x coordinates with 'valueCountX' or
		'valueCountX' + 1 values along x, 'yGridSize' = 'valueCountY' + 1 y coordinates; the
		values row by row (valueCountX per row). Interpolation is switched off and the image
		on; the contour levels are rebuilt with the stored interval.
		Throws KOR::Exception "Invalid x-grid and x-value sizes." or "Invalid y-grid and
		y-value sizes." for sizes that do not fit (an empty grid included); nothing is changed
		then.
	*/
	void setData(unsigned int xGridSize, const double * x, unsigned int yGridSize, const double * y,
				 unsigned int valueCountX, unsigned int valueCountY, const double * values);

	/*! The z range of colours and contour levels; rebuilds the levels. Needs data. */
	void setZValueRange(const QwtInterval & range);

	/*! Sets the distance between contour levels and builds the levels from the z minimum up
		to (not including) the z maximum. NaN changes nothing. An interval that is not
		positive, a z range that is invalid or not finite, or more than MAX_CONTOUR_LEVELS
		levels keep the spectrogram's levels (the interval is still stored).
	*/
	void setContourInterval(double interval);
	double contourInterval() const { return m_contourInterval; }

	/*! 1 image, 2 contour lines, 3 (and above) both; 0 and below change nothing. */
	void setDisplayMode(int mode);

	/*! Interpolation between the grid nodes (replots the chart). */
	void setInterpolation(bool on);
	bool isInterpolated() const;

	/*! The pen of the contour lines; with level colouring each level is drawn with this pen
		in the colour map's colour of its value.
	*/
	void setContourPen(const QPen & pen);
	const QPen & contourPen() const { return m_contourPen; }
	/*! Whether contour lines take the colour of their level; a change re-applies the pen. */
	void setContourIntervalColor(bool on);
	bool contourIntervalColor() const { return m_contourIntervalColor; }

	/*! The spectrogram's label placement flags (PlotSpectrogram::LabelPlacement). */
	void setLabelPlacement(unsigned int flags);
	/*! Sets ('on') or clears the bits of 'flags', leaving the other bits. */
	void setLabelPlacement(bool on, unsigned int flags);
	/*! Labels per contour level. */
	void setNPerLevel(int n);
	/*! Every step-th level is labelled. */
	void setLabelStep(int step);

	/*! The spectrogram (owned by the series). */
	const PlotSpectrogram * spectrogram() const;
	PlotSpectrogram * spectrogram();

private:

	/*! Contour lines take the colour of their level from the colour map. */
	bool	m_contourIntervalColor = true;
	/*! Distance between contour levels; NaN while none has been set. */
	double	m_contourInterval;
	/*! Pen of the contour lines. */
	QPen	m_contourPen;
};

} // namespace CHL

#endif // Chl_ColorGridSeriesH
