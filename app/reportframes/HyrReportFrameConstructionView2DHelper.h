#ifndef HyrReportFrameConstructionView2DHelperH
#define HyrReportFrameConstructionView2DHelperH

#include <QCoreApplication>

#include <QtVela_TextFrame.h>

#include <V2D_ConstructionViewSetup2D.h>
#include <V2D_ObjectsVisibility.h>

#include "HyrReportFrameHelperBase.h"

class QPaintDevice;
class HyrReportFrameBase;

/*! The construction sketch of a two-dimensional project on a report page, with the caption
	below it that names the unit of the distances of its measurement chains. The helper owns the
	sketch data of one sketch; each addConstructionView() refreshes them from the report (project,
	colour maps, page resolution, the stored settings of (frame kind, number in frame) or the
	defaults, the assignment lists of the analysis) and appends exactly two items to the frame:
	the sketch, then the caption. The caption item refers to the helper's text frame, so the
	helper must live as long as the frame's items. GUI thread only.
*/
class HyrReportFrameConstructionView2DHelper : public HyrReportFrameHelperBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameConstructionView2DHelper)
public:
	/*! 'report' must be an input or assessment report with HyrReportSettings, meant for a
		two-dimensional project.
	*/
	HyrReportFrameConstructionView2DHelper(QtVela::Report * report, QTextDocument * document, int numberInFrame);

	/*! Refreshes the sketch data and appends the sketch item and the caption item (with
		'captionFlag' as its page-break flag) to 'frame'; never removes items.
	*/
	void addConstructionView(HyrReportFrameBase * frame, QPaintDevice * device, bool captionFlag, double width);

	int numberInFrame() const { return m_numberInFrame; }

	/*! Replaces the visibilities of the sketch data's settings; the next addConstructionView()
		replaces the settings again with the stored ones.
	*/
	void setObjectsVisibility(const V2D::ObjectVisibilities & visibilities);

	/*! The sketch data of the last addConstructionView(). */
	const V2D::ConstructionViewSetup2D & sketchData() const { return m_sketchData; }

	/*! The distance caption. */
	QtVela::TextFrame				m_caption;

private:
	V2D::ConstructionViewSetup2D	m_sketchData;
	int								m_numberInFrame;
};

#endif // HyrReportFrameConstructionView2DHelperH
