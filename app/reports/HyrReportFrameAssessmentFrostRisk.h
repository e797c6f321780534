#ifndef HyrReportFrameAssessmentFrostRiskH
#define HyrReportFrameAssessmentFrostRiskH

#include <memory>
#include <utility>
#include <vector>

#include <QCoreApplication>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

#include "HyrReportFrameConstructionView1DHelper.h"

class HyrReportFrostRiskCheck;

/*! The frost-risk frame of the assessment report of a one-dimensional construction (frame
	kind 10). It tells whether the simulated construction has cells that meet the frost
	criterion of DIN 4108-3 (degree of saturation above 30 % below -5 C), lists every run of
	such cells (a frost area) with its position, thickness and materials, and draws one
	construction view per area with the area outlined.

	The frame reads the ice-check output of the last simulation (HyrReportFrostRiskCheck) and
	takes the values of its last time point: a cell with a value above 0 is a frost cell. The
	cells are those of the simulated grid: positions and thicknesses come from the grid lines of
	the output's geometry file, the materials from the project analysis (cell c is entry
	c - HyrReportProjectHelper::m_emptyCellsAtStart of its cell materials; a cell outside that
	list has no name). Problems with the output or its geometry are shown in an error table.
*/
class HyrReportFrameAssessmentFrostRisk : public QtVela::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameAssessmentFrostRisk)
public:
	/*! First and last cell of a frost area, inclusive. */
	typedef std::pair<int, int> FrostArea;

	/*! 'report' must be a HyrReportOutput1D; the contents are built on its text document. */
	HyrReportFrameAssessmentFrostRisk(QtVela::Report * report, QTextDocument * document);

	/*! Replaces the items (and area sketches) of an earlier update. Items by outcome: the
		message of a pure thermal simulation; caption and the table "not activated"; caption
		and the message of a construction that is not one-dimensional; caption, criterion text
		and the error table, the no-area table or the table of the N frost areas followed by N
		construction views and the sketch note. An output file that cannot be read throws the
		reader's KOR::Exception.
	*/
	void update(QPaintDevice * device, double width) override;

	/*! The frost areas of the cell values, in cell order: runs of values above 0; a NaN
		neither starts nor ends an area, so a run interrupted only by cells without value is
		one area.
	*/
	static std::vector<FrostArea> frostAreas(const std::vector<double> & values);

	QtVela::TextFrame	m_captionFrame;
	/*! The criterion text or the message that replaces the assessment. */
	QtVela::TextFrame	m_textFrame;
	/*! The verdict, the error or the frost areas. */
	QtVela::Table		m_resultTable;
	/*! The note below the area sketches. */
	QtVela::TextFrame	m_sketchNoteFrame;
	/*! One construction view per frost area, of the last update. */
	std::vector<std::unique_ptr<HyrReportFrameConstructionView1DHelper>>	m_areaSketches;

private:
	/*! Reads the ice-check output and its geometry: the cell values of the last time point and
		the grid lines along the construction. Returns the error text, empty on success.
	*/
	QString readCellValues(const HyrReportFrostRiskCheck & check, bool alongX, std::vector<double> & values,
						   std::vector<double> & gridLines) const;
	/*! The table of the frost areas, the area sketches and the note. */
	void addFrostAreas(const HyrReportFrostRiskCheck & check, QPaintDevice * device, double width, bool alongX,
					   const std::vector<FrostArea> & areas, const std::vector<double> & gridLines);
};

#endif // HyrReportFrameAssessmentFrostRiskH
