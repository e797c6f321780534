#ifndef HyrConstructionGraphicsSceneH
#define HyrConstructionGraphicsSceneH

#include <QGraphicsScene>

class HyrConstructionGraphicsView;

/*! The scene of the construction view; knows the view that shows it, so that the cell items
	can reach the view's selection.
*/
class HyrConstructionGraphicsScene : public QGraphicsScene {
	Q_OBJECT
public:
	HyrConstructionGraphicsScene(QObject * parent, HyrConstructionGraphicsView * view) :
		QGraphicsScene(parent), m_view(view)
	{}

	/*! The view that shows this scene. */
	HyrConstructionGraphicsView *	m_view;
};

#endif // HyrConstructionGraphicsSceneH
