#ifndef HyrMaterialListWidgetH
#define HyrMaterialListWidgetH

#include <QMap>

#include "HyrPlaceholderWidget.h"

class HyrConstructionGraphicsView;

/*! Stand-in for the material dock list: shows that it is not available yet and keeps the
	material statuses handed to it; editing a material does nothing.
*/
class HyrMaterialListWidget : public HyrPlaceholderWidget {
	Q_OBJECT
public:
	HyrMaterialListWidget(QWidget * parent, HyrConstructionGraphicsView * graphicsView);

	/*! The statuses last set, by material reference name. */
	const QMap<QString, int> & materialStatuses() const { return m_materialStatuses; }

signals:
	/*! A material file was changed and the materials are to be checked again. */
	void materialCheckRequested();

public slots:
	/*! Nothing to edit yet. */
	void editMaterial(const QString & materialName) { Q_UNUSED(materialName) }
	/*! Stores the statuses (an empty map clears them). */
	void setMaterialStatuses(const QMap<QString, int> & statuses) { m_materialStatuses = statuses; }

private:
	QMap<QString, int>	m_materialStatuses;
};

#endif // HyrMaterialListWidgetH
