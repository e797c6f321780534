#ifndef HyrReportInput2DH
#define HyrReportInput2DH

#include <map>
#include <vector>

#include "HyrReportBase.h"

/*! The input-data report of a two-dimensional construction: project and solver information,
	construction, interfaces, contact, initial and field conditions and outputs (frame kinds 2
	to 8 and 15, in this order). The frames of kinds 4 to 8 and 15 print sketches; the report
	lists their sketch numbers per frame kind for the sketch settings page.
*/
class HyrReportInput2D : public HyrReportBase {
	Q_OBJECT
public:
	HyrReportInput2D(QtVela::ReportSettingsBase * settings, int fontSize);

	/*! Empties m_sketchNumbers, deletes the frames and registers a new set. */
	void initFrames() override;
	void rebuildFrames() override { initFrames(); }

	/*! As the base, and for a HyrReportFrameBase with at least one sketch the frame's sketch
		numbers become the entry of the kind in m_sketchNumbers.
	*/
	void registerSketchFrame(QtVela::ReportFrameBase * frame, int frameKind) override;

	/*! Sketch numbers per frame kind, for the frames with sketches; valid from the end of one
		initFrames() to the start of the next.
	*/
	std::map<int, std::vector<int>>	m_sketchNumbers;
};

#endif // HyrReportInput2DH
