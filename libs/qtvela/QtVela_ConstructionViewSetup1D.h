#ifndef QtVela_ConstructionViewSetup1DH
#define QtVela_ConstructionViewSetup1DH

#include <QColor>
#include <QList>
#include <QString>

#include "QtVela_ConstructionGraphicsSceneBase.h"

namespace QtVela {

/*! What a printed cross-section of a one-dimensional construction shows. */
struct ConstructionViewSetup1D {
	QList<ConstructionLayer>							m_layers;
	/*! Texts shown by the scene (side labels). */
	QString												m_firstCaption;
	QString												m_secondCaption;
	/*! Option flags of the scene's setup (visible items). */
	int													m_visibleItems = 0;
	/*! Drawing height in device pixels; 0 or less: half the width. */
	int													m_height = 0;
	/*! Resolution factor handed to the scene. */
	double												m_resolution = 1.0;
	QColor												m_background = QColor(Qt::white);
	QList<ConstructionGraphicsSceneBase::LineMarker>	m_lineMarkers;
	/*! Drawn when start and end are above 0 and the end lies behind the start. */
	ConstructionGraphicsSceneBase::AreaMarker			m_areaMarker;
};

} // namespace QtVela

#endif // QtVela_ConstructionViewSetup1DH
