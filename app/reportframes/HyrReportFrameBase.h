#ifndef HyrReportFrameBaseH
#define HyrReportFrameBaseH

#include <vector>

#include <QtVela_ReportFrameBase.h>

/*! Base of the report frames that print two-dimensional construction sketches. Besides the
	engine's frame it knows the frame kind under which its report registered it and the numbers
	of the sketches it prints: (frame kind, sketch number) addresses the stored settings of one
	sketch in HyrReportSettings.

	A derived frame appends 1 .. n to m_sketchNumbers in its constructor for its n sketches, so
	that the report can offer sketch settings for them right after registering the frame.
	GUI thread only.
*/
class HyrReportFrameBase : public QtVela::ReportFrameBase {
public:
	/*! The report that creates the frame and its text document; no sketches yet. */
	HyrReportFrameBase(QtVela::Report * report, QTextDocument * document);

	/*! The frame kind set at registration; 0 before. */
	int frameType() const { return m_frameType; }
	/*! Called by the two-dimensional reports when they register the frame. */
	void setFrameType(int frameType) { m_frameType = frameType; }

	/*! The number of sketches the frame prints: the length of m_sketchNumbers. */
	virtual int numberOfSketches() const;

	/*! The numbers of the sketches in print order, from 1. */
	std::vector<int>	m_sketchNumbers;

private:
	int					m_frameType = 0;
};

#endif // HyrReportFrameBaseH
