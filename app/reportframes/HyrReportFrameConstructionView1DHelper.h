#ifndef HyrReportFrameConstructionView1DHelperH
#define HyrReportFrameConstructionView1DHelperH

#include <string>

#include <QCoreApplication>
#include <QList>

#include <QtVela_ConstructionViewSetup1D.h>

#include "HyrReportFrameHelperBase.h"

class QPaintDevice;

class HyrReportProjectHelper;

namespace HYGRION {
	class Project;
}

namespace QtVela {
	class ReportFrameBase;
}

/*! The cross section of a one-dimensional construction in a report frame: one band per layer
	in the colour of its material, the side captions from the interfaces at both ends
	("inside", "outside", ...), optional marker lines and a marked area. One helper draws one
	sketch: callers set markers and visible items, then call addConstructionView() once.
	Only for reports of one-dimensional projects.
*/
class HyrReportFrameConstructionView1DHelper : public HyrReportFrameHelperBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameConstructionView1DHelper)
public:
	/*! All scene items visible, height -1 (half the width), resolution 30, white background,
		no layers, captions or markers.
	*/
	HyrReportFrameConstructionView1DHelper(QtVela::Report * report, QTextDocument * document);

	/*! Replaces the marker lines. */
	void setLineMarkers(const QList<QtVela::ConstructionGraphicsSceneBase::LineMarker> & markers);
	/*! Replaces the marked area; drawn only when 0 < start < end. */
	void setAreaMarker(const QtVela::ConstructionGraphicsSceneBase::AreaMarker & marker);
	/*! Replaces the visible scene items (bit set; 7 all). */
	void setVisibleItems(int visibleItems);

	/*! Completes the setup from the report's project (layers, colours, side captions, the
		report's resolution) and appends one construction-view item to 'frame': horizontal for
		a construction along x, vertical along y; spacing after the descent of a level-1
		heading line, none before.
	*/
	void addConstructionView(QtVela::ReportFrameBase * frame, QPaintDevice * device, bool itemFlag, double width);

	/*! The interface at the first surface (left, or bottom along y), set by addConstructionView(). */
	const std::string & leftInterfaceName() const { return m_leftInterfaceName; }
	/*! The interface at the last surface (right, or top). */
	const std::string & rightInterfaceName() const { return m_rightInterfaceName; }
	/*! What the item draws. */
	const QtVela::ConstructionViewSetup1D & setup() const { return m_setup; }

	/*! The layers of the analysed one-dimensional 'project', in construction order: per layer of
		the analysis its thickness, its material name (that of the first material reference of
		that display name as the material lists show it in the program's language) and the
		colour (opaque) and list position of that reference; the name as it stands, white and
		position 0 when no reference has the name.
	*/
	static QList<QtVela::ConstructionLayer> constructionLayers(const HyrReportProjectHelper & analysis,
															   const HYGRION::Project & project);
	/*! The captions of the first and the second side: "left"/"right" along x, "bottom"/"top"
		along y, replaced by the kind of the interface at that end ("inside", "outside",
		"detailed", "external"; ground contact keeps the geometric caption).
	*/
	static void sideCaptions(const HyrReportProjectHelper & analysis, const HYGRION::Project & project,
							 QString & first, QString & second);

private:
	std::string							m_leftInterfaceName;
	std::string							m_rightInterfaceName;
	QtVela::ConstructionViewSetup1D		m_setup;
};

#endif // HyrReportFrameConstructionView1DHelperH
