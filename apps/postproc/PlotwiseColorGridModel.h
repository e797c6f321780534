#ifndef PlotwiseColorGridModelH
#define PlotwiseColorGridModelH

#include <memory>
#include <vector>

#include <KOR_Unit.h>

#include <RESFILE_ConstructionLines2D.h>

#include <Chl_AbstractColorGridSeriesModel.h>

/*! The colour-grid chart model of a field at one time: a rectangular grid of cells (borders
	along x and y), one value per cell (NaN where the output has no value), and the
	construction lines drawn over it.

	The values are exchanged as a whole (setValues()); the chart is rebuilt from the model
	then, so that the colours, the value range and the colour bar follow the new values.
*/
class PlotwiseColorGridModel : public CHL::AbstractColorGridSeriesModel {
	Q_OBJECT
public:
	explicit PlotwiseColorGridModel(QObject * parent = nullptr);
	~PlotwiseColorGridModel() override;

	/*! A grid of (x.size() - 1) x (y.size() - 1) cells with borders 'x' and 'y' in
		'coordinateUnit' and values in 'valueUnit', all values NaN. Grids with fewer than two
		borders in a direction give no grid (no series). 'lines' (may be null) are the
		construction lines in the coordinate unit.
	*/
	void setGrid(const std::vector<double> & x, const std::vector<double> & y, const KOR::Unit & coordinateUnit,
				 const KOR::Unit & valueUnit, std::unique_ptr<RESFILE::ConstructionLines2D> lines);
	/*! No grid and no series. */
	void clearGrid();
	/*! The values of the cells, row by row (row = y index): columns() x rows() numbers; a
		vector of another length is ignored.
	*/
	void setValues(const std::vector<double> & values);

	unsigned int columns() const { return m_columns; }
	unsigned int rows() const { return m_rows; }
	/*! The value of a cell; NaN outside the grid. */
	double value(unsigned int column, unsigned int row) const;
	const std::vector<double> & values() const { return m_values; }
	const std::vector<double> & xBorders() const { return m_x; }
	const std::vector<double> & yBorders() const { return m_y; }

	/*! 1 with a grid, else 0. */
	int seriesCount() const override;
	QVariant seriesData(int seriesIndex, int role) const override;
	/*! The z range from the numbers among the values. */
	void calculateGlobalMinMax() override;
	const RESFILE::ConstructionLines2D * constructionLines() const override;

private:
	std::vector<double>	m_x;
	std::vector<double>	m_y;
	std::vector<double>	m_values;
	unsigned int		m_columns = 0;
	unsigned int		m_rows = 0;
	std::unique_ptr<RESFILE::ConstructionLines2D>	m_lines;
};

#endif // PlotwiseColorGridModelH
