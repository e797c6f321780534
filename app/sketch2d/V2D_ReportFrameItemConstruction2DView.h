#ifndef V2D_ReportFrameItemConstruction2DViewH
#define V2D_ReportFrameItemConstruction2DViewH

#include <QtVela_ReportFrameItemBase.h>

#include "V2D_DataCollection2D.h"

namespace V2D {

class ConstructionViewSetup2D;
class GraphicsScene2D;

/*! A two-dimensional construction sketch printed into a report frame. The item builds its own
	report scene once, from the sketch setup the frame prepared, and draws it into its rectangle
	with the sketch's aspect ratio kept (top-aligned when the sketch is wider, centred when it is
	higher). Its rectangle is fixed at construction: the width, and the setup's height (half the
	width when not positive) times the report scale factor (at least 0.5), both truncated.
	Document exports get the sketch as one PNG picture.
*/
class ReportFrameItemConstruction2DView : public QtVela::ReportFrameItemBase {
public:
	/*! Builds drawing data, scene and rectangle from 'setup'; device, width, spaces and flag go
		to the base unchanged.
	*/
	ReportFrameItemConstruction2DView(const ConstructionViewSetup2D & setup, QPaintDevice * device, double width,
									  double spaceAfter, double spaceBefore, bool pageBreakAfter);
	/*! Deletes the scene before the drawing data it points to. */
	~ReportFrameItemConstruction2DView() override;
	ReportFrameItemConstruction2DView(const ReportFrameItemConstruction2DView &) = delete;
	ReportFrameItemConstruction2DView & operator=(const ReportFrameItemConstruction2DView &) = delete;

	/*! One picture block "Construction sketch." with the item drawn into a PNG. */
	void appendSemanticBlocks(std::vector<QtVela::SemanticBlock> & blocks) const override;
	/*! Renders the scene with its top-left corner at 'position' (which stays unchanged). */
	void drawItem(QPainter * painter, QPointF & position) override;
	/*! Nothing: the rectangle is fixed at construction. */
	void setCurrentRect() override {}

	/*! The print scene. */
	GraphicsScene2D * scene() const { return m_scene; }
	/*! The part of the scene that is drawn: the items (else the content, else the scene
		rectangle) with a margin of one scene unit.
	*/
	QRectF sourceRect() const;
	/*! Where a source of that size is drawn for the item placed at 'position'. */
	QRectF targetRect(const QRectF & source, const QPointF & position) const;

private:
	DataCollection2D	m_drawingData;
	GraphicsScene2D *	m_scene;
};

} // namespace V2D

#endif // V2D_ReportFrameItemConstruction2DViewH
