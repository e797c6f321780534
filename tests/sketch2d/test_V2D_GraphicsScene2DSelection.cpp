#include <memory>
#include <vector>

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <V2D_AreaAssignmentGraphicsItem.h>
#include <V2D_DataCollection2D.h>
#include <V2D_EdgeGraphicsItem.h>
#include <V2D_GraphicsScene2D.h>
#include <V2D_MaterialAssignmentGraphicsItem.h>
#include <V2D_MeasurementChainGraphicsItem.h>

#include "QtTestPrinters.h"
#include "SceneFixture.h"

using namespace V2D;
using scenetest::itemsOf;

namespace {

/*! The fixture's on-screen sketch shown in a view, 1:1, without the view's own y turn.
	Points of the fixture (scene = millimetres): Brick alone at (50, 100); the field condition
	"Heater" over Brick at (200, 100); the output "MoistureMass" over Insulation at (450, 100);
	nothing at (700, 100).
*/
class SketchSelection : public ::testing::Test {
protected:
	void SetUp() override {
		m_data = std::make_unique<DataCollection2D>(sketchtest::fixtureConstructionData(), true);
		m_scene = std::make_unique<GraphicsScene2D>(nullptr, m_data.get(), true);
		m_scene->setSceneRect(-100, -100, 900, 400);
		m_view = std::make_unique<QGraphicsView>(m_scene.get());
		m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
		m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
		m_view->resize(920, 420);
		m_view->show();
		ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
	}

	void click(const QPointF & scenePos, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
			   Qt::MouseButton button = Qt::LeftButton)
	{
		QTest::mouseClick(m_view->viewport(), button, modifiers, m_view->mapFromScene(scenePos));
	}

	/*! Names of the selected items: material or area name, "edge" or "chain". */
	std::vector<QString> selection() const {
		std::vector<QString> names;
		for (QGraphicsItem * item : m_scene->items(Qt::AscendingOrder)) {
			if (!item->isSelected())
				continue;
			if (item->type() == MaterialAssignmentGraphicsItem::Type)
				names.push_back(static_cast<MaterialAssignmentGraphicsItem *>(item)->materialAssignment().m_name);
			else if (item->type() == AreaAssignmentGraphicsItem::Type)
				names.push_back(static_cast<AreaAssignmentGraphicsItem *>(item)->name());
			else if (item->type() == EdgeGraphicsItem::Type)
				names.push_back("edge");
			else
				names.push_back("chain");
		}
		return names;
	}

	MeasurementChain materialChain(int orientation, int material) const {
		MeasurementChain chain(orientation);
		chain.addElement(MeasurementChainElement(m_data->materialAssignments()[static_cast<std::size_t>(material)]));
		return chain;
	}

	std::unique_ptr<DataCollection2D>	m_data;
	std::unique_ptr<GraphicsScene2D>	m_scene;
	std::unique_ptr<QGraphicsView>		m_view;
};

using Names = std::vector<QString>;

} // namespace


TEST_F(SketchSelection, ClicksWithModifiers) {
	click(QPointF(50, 100));
	EXPECT_EQ(selection(), Names({ "Brick" }));
	click(QPointF(700, 100));						// empty space clears
	EXPECT_TRUE(selection().empty());

	click(QPointF(50, 100));
	click(QPointF(450, 100), Qt::ShiftModifier);	// Shift adds the topmost item
	EXPECT_EQ(selection(), Names({ "Brick", "MoistureMass" }));
	click(QPointF(50, 100), Qt::ShiftModifier | Qt::ControlModifier);	// Shift+Ctrl removes
	EXPECT_EQ(selection(), Names({ "MoistureMass" }));
	click(QPointF(50, 100), Qt::ShiftModifier);
	click(QPointF(200, 100), Qt::ControlModifier);	// Ctrl alone: a plain click
	EXPECT_EQ(selection(), Names({ "Heater" }));

	// a right click changes nothing
	click(QPointF(50, 100), Qt::NoModifier, Qt::RightButton);
	EXPECT_EQ(selection(), Names({ "Heater" }));
	// ... and the scene leaves it to the view
	for (QEvent::Type type : { QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease,
							   QEvent::GraphicsSceneMouseDoubleClick }) {
		QGraphicsSceneMouseEvent right(type);
		right.setButton(Qt::RightButton);
		right.setScenePos(QPointF(50, 100));
		right.setAccepted(type == QEvent::GraphicsSceneMousePress);
		QCoreApplication::sendEvent(m_scene.get(), &right);
		EXPECT_FALSE(right.isAccepted()) << type;
		QGraphicsSceneMouseEvent left(type);
		left.setButton(Qt::LeftButton);
		left.setScenePos(QPointF(700, 100));
		left.setAccepted(false);
		QCoreApplication::sendEvent(m_scene.get(), &left);
		EXPECT_TRUE(left.isAccepted()) << type;
	}
}


TEST_F(SketchSelection, GreyedMaterialsWinOverAreas) {
	click(QPointF(200, 100));
	EXPECT_EQ(selection(), Names({ "Heater" }));
	m_scene->setObjectVisibilities({{ OV_Greyed, OV_Shown, OV_Shown, OV_Shown, OV_Shown, OV_Shown }});
	click(QPointF(200, 100));
	EXPECT_EQ(selection(), Names({ "Brick" }));
	EXPECT_EQ(m_scene->selectedMaterialAssignments(), std::vector<MaterialAssignment>({ m_data->materialAssignments()[0] }));
}


TEST_F(SketchSelection, ClickedItemGivesUpTheMouse) {
	// the release is not delivered to the items, but the implicit grab of the press ends with it,
	// so that hovering goes on and the next press reaches the item under the mouse
	click(QPointF(50, 100));
	EXPECT_EQ(m_scene->mouseGrabberItem(), nullptr);
	QSignalSpy status(m_scene.get(), &GraphicsScene2D::statusMessageChanged);
	QTest::mouseMove(m_view->viewport(), m_view->mapFromScene(QPointF(450, 120)));
	QTest::mouseMove(m_view->viewport(), m_view->mapFromScene(QPointF(460, 110)));
	ASSERT_FALSE(status.isEmpty());
	EXPECT_EQ(status.last()[0].toString(), "AssignmentArea");
}


TEST_F(SketchSelection, PressOnASelectedChainSelectsItsElements) {
	MeasurementChain chain(MeasurementChain::MC_Horizontal);
	chain.addElement(MeasurementChainElement(m_data->materialAssignments()[1]));
	chain.addElement(MeasurementChainElement(m_data->edges()[1]));		// the contact condition
	m_scene->addMeasurementChain(chain);
	MeasurementChainGraphicsItem * item = itemsOf<MeasurementChainGraphicsItem>(*m_scene).front();
	// below the construction: y = -57 in scene units (on screen, font 11: K = ceil(39.8) = 40, D = 60)
	EXPECT_EQ(item->pos().y(), -60);
	click(QPointF(450, -60));
	EXPECT_EQ(selection(), Names({ "Insulation", "edge", "chain" }));
	EXPECT_EQ(m_scene->selectedEdges(), std::vector<Edge>({ m_data->edges()[1] }));
	EXPECT_EQ(m_scene->selectedMeasurementChains(), std::vector<MeasurementChain>({ chain }));
}


TEST_F(SketchSelection, CreatingChainsFromTheSelection) {
	QSignalSpy status(m_scene.get(), &GraphicsScene2D::statusMessageChanged);
	m_scene->createMeasurementChain(1);
	ASSERT_EQ(status.count(), 1);
	EXPECT_EQ(status[0][0].toString(),
			  "No material assignment or edge selected. Please select before creating measurement chain!");
	EXPECT_TRUE(m_scene->measurementChains().empty());
	EXPECT_TRUE(itemsOf<MeasurementChainGraphicsItem>(*m_scene).empty());

	// one vertical chain exists; two edges selected give the second, numbered 2
	m_scene->addMeasurementChain(materialChain(2, 0));
	for (EdgeGraphicsItem * edge : itemsOf<EdgeGraphicsItem>(*m_scene))
		if (edge->edge().type() == Edge::ET_Boundary || edge->edge().type() == Edge::ET_Contact)
			edge->setSelected(true);
	m_scene->createMeasurementChain(2);
	ASSERT_EQ(m_scene->measurementChains().size(), 2u);
	const MeasurementChain & created = m_scene->measurementChains()[1];
	EXPECT_EQ(created.orientation(), 2);
	ASSERT_EQ(created.elements().size(), 2u);
	EXPECT_TRUE(created.elements()[0].isEdge());
	EXPECT_TRUE(created.elements()[1].isEdge());
	const std::vector<MeasurementChainGraphicsItem *> items = itemsOf<MeasurementChainGraphicsItem>(*m_scene);
	ASSERT_EQ(items.size(), 2u);
	EXPECT_EQ(items[1]->chain(), created);
	EXPECT_EQ(items[1]->index(), 2);

	// materials come first, then edges
	m_scene->clearSelection();
	m_scene->selectMaterialAssignmentItems("Insulation");
	itemsOf<EdgeGraphicsItem>(*m_scene).front()->setSelected(true);
	m_scene->createMeasurementChain(1);
	const MeasurementChain & mixed = m_scene->measurementChains().back();
	ASSERT_EQ(mixed.elements().size(), 2u);
	EXPECT_TRUE(mixed.elements()[0].isMaterial());
	EXPECT_EQ(mixed.elements()[0].materialAssignment().m_name, "Insulation");
	EXPECT_TRUE(mixed.elements()[1].isEdge());
}


TEST_F(SketchSelection, DeleteKeyRemovesSelectedChainsAndRenumbers) {
	const MeasurementChain a = materialChain(1, 0);
	const MeasurementChain b = materialChain(1, 1);
	MeasurementChain c(1);
	c.addElement(MeasurementChainElement(m_data->edges()[1]));
	m_scene->addMeasurementChain(a);
	m_scene->addMeasurementChain(b);
	m_scene->addMeasurementChain(c);
	auto numbers = [this, &a] {
		std::vector<std::pair<bool, int>> result;	// (is chain A, number), bottom first
		for (const MeasurementChainGraphicsItem * item : itemsOf<MeasurementChainGraphicsItem>(*m_scene))
			result.push_back({ item->chain() == a, item->index() });
		return result;
	};
	itemsOf<MeasurementChainGraphicsItem>(*m_scene)[1]->setSelected(true);
	QTest::keyRelease(m_view.get(), Qt::Key_Delete);
	EXPECT_EQ(m_scene->measurementChains(), std::vector<MeasurementChain>({ a, c }));
	// renumbered in stacking order, the most recently added first: C 1, A 2
	EXPECT_EQ(numbers(), (std::vector<std::pair<bool, int>>{ { true, 2 }, { false, 1 } }));
	EXPECT_TRUE(m_scene->selectedItems().isEmpty());
	// a rebuild numbers in list order again: A 1, C 2
	m_scene->createMeasurementChainItems();
	EXPECT_EQ(numbers(), (std::vector<std::pair<bool, int>>{ { true, 1 }, { false, 2 } }));

	// other keys do nothing; Delete without a selected chain clears the selection
	itemsOf<MaterialAssignmentGraphicsItem>(*m_scene)[0]->setSelected(true);
	QTest::keyRelease(m_view.get(), Qt::Key_Backspace);
	EXPECT_EQ(m_scene->selectedItems().size(), 1);
	QTest::keyRelease(m_view.get(), Qt::Key_Delete);
	EXPECT_TRUE(m_scene->selectedItems().isEmpty());
	EXPECT_EQ(m_scene->measurementChains().size(), 2u);
}


TEST_F(SketchSelection, ImportedChains) {
	m_scene->importMeasurementChains({ materialChain(1, 0).toInfo(), materialChain(2, 1).toInfo() });
	EXPECT_EQ(m_scene->measurementChains(), std::vector<MeasurementChain>({ materialChain(1, 0), materialChain(2, 1) }));
	EXPECT_EQ(itemsOf<MeasurementChainGraphicsItem>(*m_scene).size(), 2u);
}


TEST_F(SketchSelection, CtrlDragMovesAChainUntilReleased) {
	m_scene->addMeasurementChain(materialChain(1, 1));		// Insulation, below the construction at y = -60
	MeasurementChainGraphicsItem * item = itemsOf<MeasurementChainGraphicsItem>(*m_scene).front();
	QWidget * viewport = m_view->viewport();
	auto move = [viewport, this](const QPointF & scenePos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
		const QPointF pos = m_view->mapFromScene(scenePos);
		QMouseEvent event(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, buttons, modifiers);
		QCoreApplication::sendEvent(viewport, &event);
	};
	QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, m_view->mapFromScene(QPointF(450, -60)));
	move(QPointF(450, -80), Qt::LeftButton, Qt::NoModifier);
	EXPECT_EQ(item->pos().y(), -60);		// without Ctrl nothing moves
	move(QPointF(450, -90), Qt::LeftButton, Qt::ControlModifier);
	EXPECT_NEAR(item->pos().y(), -90, 1);	// a horizontal chain follows the pointer's y
	QTest::mouseRelease(viewport, Qt::LeftButton, Qt::ControlModifier, m_view->mapFromScene(QPointF(450, -90)));
	// released: moving with Ctrl but without a button leaves it where it is
	move(QPointF(450, -20), Qt::NoButton, Qt::ControlModifier);
	EXPECT_NEAR(item->pos().y(), -90, 1);
	// the moved position is not kept: the next placement puts it back
	m_scene->setSpace(20);
	EXPECT_EQ(item->pos().y(), -60);
}


TEST_F(SketchSelection, SceneElementRoundTrip) {
	m_scene->addMeasurementChain(materialChain(1, 0));
	m_scene->addMeasurementChain(materialChain(2, 1));
	m_scene->setGridVisible(false);
	m_scene->setGridColor(QColor("#123456"));
	m_scene->setBackgroundColor(QColor("#fedcba"));
	TiXmlElement parent("Parent");
	m_scene->writeXML(&parent);

	GraphicsScene2D other(nullptr, m_data.get(), true);
	other.readXML(parent.FirstChildElement("GraphicsScene2D"));
	EXPECT_FALSE(other.gridVisible());
	EXPECT_EQ(other.gridColor(), QColor("#123456"));
	EXPECT_EQ(other.backgroundColor(), QColor("#fedcba"));
	EXPECT_EQ(other.measurementChains(), m_scene->measurementChains());
	// items are not rebuilt by reading
	EXPECT_TRUE(itemsOf<MeasurementChainGraphicsItem>(other).empty());
}
