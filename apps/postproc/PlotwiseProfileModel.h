#ifndef PlotwiseProfileModelH
#define PlotwiseProfileModelH

#include <memory>

#include <RESFILE_ConstructionLines2D.h>

#include <Chl_LineSeriesContentModel.h>

/*! The line-chart model of a profile: the content model with the construction lines of the
	construction along the profile (material borders and the outer surfaces), which the chart
	draws as vertical lines.
*/
class PlotwiseProfileModel : public CHL::LineSeriesContentModel {
	Q_OBJECT
public:
	using CHL::LineSeriesContentModel::LineSeriesContentModel;

	/*! The lines to draw (their vertical lines at the profile's coordinates); null for none. */
	void setConstructionLines(std::unique_ptr<RESFILE::ConstructionLines2D> lines);

	const RESFILE::ConstructionLines2D * constructionLines() const override;

private:
	std::unique_ptr<RESFILE::ConstructionLines2D>	m_lines;
};

#endif // PlotwiseProfileModelH
