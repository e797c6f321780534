#ifndef HyrMaterialListWidgetH
#define HyrMaterialListWidgetH

#include <QHash>

#include "HyrMaterialStatus.h"
#include "HyrPlaceholderWidget.h"

class HyrConstructionGraphicsView;

/*! Stand-in for the material dock list: shows that it is not available yet and keeps the
	material statuses handed to it; editing a material only notes the request.
*/
class HyrMaterialListWidget : public HyrPlaceholderWidget {
	Q_OBJECT
public:
	HyrMaterialListWidget(QWidget * parent, HyrConstructionGraphicsView * graphicsView);

	/*! The statuses last set, by material reference name. */
	const QHash<QString, HyrMaterialStatus> & materialStatuses() const { return m_materialStatuses; }

signals:
	/*! A material file was changed and the materials are to be checked again. */
	void materialCheckRequested();

public slots:
	/*! Nothing to edit yet: only notes the request. */
	void editMaterial(const QString & materialName) { recordEditRequest(materialName); }
	/*! Stores the statuses (an empty map clears them). */
	void setMaterialStatuses(const QHash<QString, HyrMaterialStatus> & statuses) { m_materialStatuses = statuses; }

private:
	QHash<QString, HyrMaterialStatus>	m_materialStatuses;
};

#endif // HyrMaterialListWidgetH
