#ifndef HyrReportFrameFieldConditionHelperH
#define HyrReportFrameFieldConditionHelperH

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

#include "HyrReportFrameClimateConditionHelper.h"
#include "HyrReportFrameConstructionView1DHelper.h"
#include "HyrReportFrameHelperBase.h"

class QPaintDevice;

namespace HYGRION {
	class Assignment;
	class FieldCond;
}

namespace QtVela {
	class ReportFrameBase;
}

/*! The printable description of one field condition (source or sink): a caption, for a
	one-dimensional construction a sketch with the assigned range outlined, a parameter table
	by condition type and, when the report settings ask for it, the climate conditions the
	source uses with their tables and charts.

	The field-condition frames own one helper per printed block; the items appended refer to
	the helper's members and climate-condition helpers, so the helper must live as long as
	them. A helper describes one field condition. GUI thread only.
*/
class HyrReportFrameFieldConditionHelper : public HyrReportFrameHelperBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameFieldConditionHelper)
public:
	/*! The report of the frame and its text document, on which captions and table are built. */
	HyrReportFrameFieldConditionHelper(QtVela::Report * report, QTextDocument * document);
	/*! Deletes the climate-condition helpers first. */
	~HyrReportFrameFieldConditionHelper();

	HyrReportFrameFieldConditionHelper(const HyrReportFrameFieldConditionHelper &) = delete;
	HyrReportFrameFieldConditionHelper & operator=(const HyrReportFrameFieldConditionHelper &) = delete;

	/*! Appends the caption (numbered when 'number' is not empty), the sketch outlining the range
		of 'assignment' (one-dimensional constructions with element widths only), the parameter
		table ('itemFlag' is its page-break flag) and, for heat, water, convective, ground water
		and heat exchanger sources with the report option "SourceClimateCharts" on, the used
		climate conditions to 'frame', each 'width' wide. VOC sources and unknown types get no
		table.
	*/
	void createItems(const HYGRION::FieldCond & condition, const HYGRION::Assignment & assignment,
					 QtVela::ReportFrameBase * frame, QPaintDevice * device, bool itemFlag, double width,
					 const QString & number);

	/*! Appends the caption "Used climate conditions" and the table and chart of every climate
		condition that a climate reference of the condition names, in quantity order, the
		ambient temperature last.
	*/
	void addUsedClimateConditions(const HYGRION::FieldCond & condition, QtVela::ReportFrameBase * frame,
								  QPaintDevice * device, bool itemFlag, double width);

	/*! Deletes the climate-condition helpers. */
	void clearClimateConditionHelpers();

	QtVela::TextFrame						m_caption;
	HyrReportFrameConstructionView1DHelper	m_sketch;
	QtVela::Table							m_table;
	/*! One per printed climate condition, in print order. */
	std::vector<std::unique_ptr<HyrReportFrameClimateConditionHelper>>	m_climateConditionHelpers;
	QtVela::TextFrame						m_climateCaption;

private:
	/*! Fills the parameter table; false for a type without table. */
	bool fillTable(const HYGRION::FieldCond & condition, double width);
};

#endif // HyrReportFrameFieldConditionHelperH
