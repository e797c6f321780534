#ifndef HyrReportFrameAssessmentFrostRisk2DH
#define HyrReportFrameAssessmentFrostRisk2DH

#include <limits>
#include <set>
#include <string>
#include <vector>

#include <QCoreApplication>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

class HyrReportFrostRiskCheck;

namespace RESFILE {
	class GeoFile;
	class ResFile;
}

/*! The frost-risk frame of the assessment report of a two-dimensional construction (frame
	kind 10). From the ice-check output of the last simulation (HyrReportFrostRiskCheck) it
	takes the values of the last time point, finds the groups of edge-connected cells with a
	value above 0 (frost areas), lists each with its bounding rectangle, its area and its
	materials, and draws one construction sketch in which the bounding rectangles are marked in
	light blue. The sketch uses the stored settings of sketch (10, 1) with every assigned item
	hidden and the materials greyed.

	Positions and sizes come from the grid lines of the output's geometry file, the materials
	from its materials table (an element's material is the row at its material index).
	Problems with the output or its geometry are shown in an error table.
*/
class HyrReportFrameAssessmentFrostRisk2D : public QtVela::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameAssessmentFrostRisk2D)
public:
	/*! One group of edge-connected frost cells. */
	struct FrostArea {
		/*! Bounds of the cell indices, inclusive. */
		unsigned int			m_xMin = std::numeric_limits<unsigned int>::max();
		unsigned int			m_xMax = 0;
		unsigned int			m_yMin = std::numeric_limits<unsigned int>::max();
		unsigned int			m_yMax = 0;
		/*! Sum of the cell areas in m2. */
		double					m_area = 0;
		/*! The distinct material names of the cells, in byte order. */
		std::set<std::string>	m_materials;
	};

	/*! 'report' must be a HyrReportOutput2D; the contents are built on its text document. */
	HyrReportFrameAssessmentFrostRisk2D(QtVela::Report * report, QTextDocument * document);

	/*! Replaces the items of an earlier update. Items by outcome: the message of a pure thermal
		simulation; caption and the table "not activated"; caption and the message of a
		construction that is not two-dimensional; caption, criterion text and the error table,
		the no-area table or the table of the frost areas followed by the sketch and its note.
		An output file that cannot be read throws the reader's KOR::Exception.
	*/
	void update(QPaintDevice * device, double width) override;

	/*! The frost areas of the last time point of 'output' over the grid of 'geo', numbered in
		the order of their first cell (column by column, rows upwards). Cells whose element is
		not in the element table or lies outside the grid are ignored. Returns the error text,
		empty on success. A row of values that cannot be read throws the reader's exception.
	*/
	static QString findFrostAreas(const HyrReportFrostRiskCheck & check, const RESFILE::ResFile & output,
								  const RESFILE::GeoFile & geo, std::vector<FrostArea> & areas);

	QtVela::TextFrame	m_captionFrame;
	/*! The criterion text or the message that replaces the assessment. */
	QtVela::TextFrame	m_textFrame;
	/*! The note below the sketch. */
	QtVela::TextFrame	m_sketchNoteFrame;
	/*! The verdict, the error or the frost areas. */
	QtVela::Table		m_resultTable;

private:
	/*! The table of the frost areas, the sketch and its note. */
	void addFrostAreas(const HyrReportFrostRiskCheck & check, QPaintDevice * device, double width,
					   const std::vector<FrostArea> & areas, const RESFILE::GeoFile & geo);
};

#endif // HyrReportFrameAssessmentFrostRisk2DH
