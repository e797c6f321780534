/*
 * Exercises the material table model directly, without a view or proxy: which columns it offers,
 * who owns the material objects, what each role returns and how the capability pictures are drawn.
 * Each test builds a model, hands it raw TestMaterial pointers and reads the results back through
 * indexes. The static counters of TestMaterial show when the model deletes an object, so a test
 * that uses them has to reset them at the right moments. Number texts depend on the process-wide
 * default locale, which the tests that compare them set for their own duration.
 */
#include <memory>

#include <QAbstractItemModelTester>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <QtVela_MaterialTableModel.h>

#include "QtTestPrinters.h"
#include "QtVelaMaterialTestSupport.h"

using QtVela::MaterialBase;
using QtVela::MaterialTableModel;
using test::TestMaterial;

namespace {

// Holds each value from 0 up to, but not including, NUM_MP. A model built from this set has no
// gaps, so column number and parameter value coincide.
const QSet<MaterialBase::parameter_t> ALL_PARAMETERS = [] {
	QSet<MaterialBase::parameter_t> all;
	for (int p = 0; p < MaterialBase::NUM_MP; ++p)
		all << static_cast<MaterialBase::parameter_t>(p);
	return all;
}();

/*! The column of the parameter in a model of ALL_PARAMETERS. */
int col(MaterialBase::parameter_t p) {
	// Valid for a model of ALL_PARAMETERS only. In a model of MP_ID, MP_NAME and MP_RHO, the
	// density sits in column 2, whatever its enum value is.
	return static_cast<int>(p);
}

/*! Sets the default locale for the lifetime of the object. */
class DefaultLocale {
public:
	// m_former is default-constructed before this body runs, and a default-constructed QLocale is
	// the current default. It therefore holds the old locale by the time the new one is set.
	explicit DefaultLocale(const QLocale & locale) { QLocale::setDefault(locale); }
	~DefaultLocale() { QLocale::setDefault(m_former); }
private:
	QLocale	m_former;
};

} // namespace


TEST(QtVelaMaterialTableModel, ColumnsAndOwnership) {
	// The counter is static and keeps its value between tests, so it has to start from zero here.
	TestMaterial::s_deleted = 0;
	{
		// ascending parameter order whatever the insertion order; other values ignored
		MaterialTableModel model({MaterialBase::MP_RHO, MaterialBase::MP_NAME, MaterialBase::MP_ID,
								  static_cast<MaterialBase::parameter_t>(16), static_cast<MaterialBase::parameter_t>(-1)});
		// Stays attached for the rest of the block and checks the model's consistency at every
		// change signalled below. In Fatal mode a violation aborts the program instead of failing
		// one expectation.
		QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
		ASSERT_EQ(model.columnCount(), 3);
		EXPECT_EQ(model.columnParameter(0), MaterialBase::MP_ID);
		EXPECT_EQ(model.columnParameter(1), MaterialBase::MP_NAME);
		EXPECT_EQ(model.columnParameter(2), MaterialBase::MP_RHO);
		// A column past the end yields NUM_MP, which serves as "no parameter".
		EXPECT_EQ(model.columnParameter(3), MaterialBase::NUM_MP);

		TestMaterial * brick = new TestMaterial(1, "Brick");
		TestMaterial * plaster = new TestMaterial(2, "Plaster");
		// From here on the model owns both objects. The raw pointers are kept for comparison and
		// are valid only until the material is replaced, removed or reset.
		model.setMaterials({brick, plaster});
		ASSERT_EQ(model.rowCount(), 2);
		// The internal pointer of an index is the material itself. The proxy tests rely on this to
		// get from a shown row to its identifier.
		EXPECT_EQ(model.index(1, 0).internalPointer(), plaster);
		EXPECT_EQ(model.materialById(2), plaster);
		EXPECT_EQ(model.materialById(3), nullptr);
		EXPECT_FALSE(model.index(2, 0).isValid());
		EXPECT_FALSE(model.index(-1, 0).isValid());
		EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
		EXPECT_EQ(model.columnCount(model.index(0, 0)), 0);
		EXPECT_FALSE(model.parent(model.index(0, 0)).isValid());
		// ItemNeverHasChildren is masked out, so the model may set it or not. Apart from it the
		// flags must match exactly, which rules out editable cells.
		EXPECT_EQ(model.flags(model.index(0, 1)) & ~Qt::ItemNeverHasChildren, Qt::ItemIsSelectable | Qt::ItemIsEnabled);

		// The spies are created after the first setMaterials(), so its reset is not counted and
		// all four start empty.
		QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
		QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
		QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
		QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
		const auto noSignals = [&] {
			return inserted.isEmpty() && removed.isEmpty() && changed.isEmpty() && reset.isEmpty();
		};

		// a known identifier is refused and the object stays the caller's
		std::unique_ptr<TestMaterial> twin(new TestMaterial(2, "Twin"));
		EXPECT_FALSE(model.addMaterial(twin.get()));
		// The temporary unique_ptr deletes 'Nobody' at the end of this statement. That is the
		// single deletion counted below; had the model deleted the refused object too, it would
		// have been destroyed twice.
		EXPECT_FALSE(model.changeMaterial(std::make_unique<TestMaterial>(7, "Nobody").get()));
		model.removeMaterial(7);
		EXPECT_EQ(model.rowCount(), 2);
		EXPECT_EQ(TestMaterial::s_deleted, 1);	// only the 'Nobody' of this test
		EXPECT_TRUE(noSignals());
		// Frees the refused twin, which still belongs to the test, and then clears the counter.
		// From here on only deletions made by the model are counted.
		twin.reset();
		TestMaterial::s_deleted = 0;

		// added as last row
		TestMaterial * wool = new TestMaterial(3, "Wool");
		EXPECT_TRUE(model.addMaterial(wool));
		ASSERT_EQ(inserted.size(), 1);
		// The arguments of rowsInserted are parent, first and last, so entry 1 is the first new
		// row: 2, after the rows 0 and 1.
		EXPECT_EQ(inserted[0][1].toInt(), 2);
		EXPECT_EQ(model.index(2, 1).data().toString(), "Wool");

		// replaced: the old object deleted, one dataChanged over the whole row
		TestMaterial * newPlaster = new TestMaterial(2, "Lime plaster", 1600);
		EXPECT_TRUE(model.changeMaterial(newPlaster));
		EXPECT_EQ(TestMaterial::s_deleted, 1);
		ASSERT_EQ(changed.size(), 1);
		EXPECT_EQ(changed[0][0].value<QModelIndex>(), model.index(1, 0));
		EXPECT_EQ(changed[0][1].value<QModelIndex>(), model.index(1, 2));
		// An empty role list means that any role may have changed, so views refresh the whole
		// cell.
		EXPECT_TRUE(changed[0][2].value<QList<int>>().isEmpty());
		EXPECT_EQ(model.index(1, 1).data().toString(), "Lime plaster");
		EXPECT_EQ(model.materialById(2), newPlaster);

		model.removeMaterial(1);
		// The count is cumulative: the old plaster at the change, now the brick.
		EXPECT_EQ(TestMaterial::s_deleted, 2);
		ASSERT_EQ(removed.size(), 1);
		EXPECT_EQ(removed[0][1].toInt(), 0);
		EXPECT_EQ(model.index(0, 1).data().toString(), "Lime plaster");

		// a new list: reset, the former materials deleted
		model.setMaterials({new TestMaterial(4, "Clay"), new TestMaterial(4, "Clay twin")});
		EXPECT_EQ(reset.size(), 1);
		// The reset deletes the two materials still held, the lime plaster and the wool, so the
		// count goes from 2 to 4.
		EXPECT_EQ(TestMaterial::s_deleted, 4);
		EXPECT_EQ(model.rowCount(), 2);
		// with equal identifiers (not checked by setMaterials), look-ups find the first row
		EXPECT_EQ(model.materialById(4)->name(), "Clay");
		// Removes just the first row with this identifier; the twin stays and moves up to row 0.
		model.removeMaterial(4);
		EXPECT_EQ(model.index(0, 1).data().toString(), "Clay twin");
		TestMaterial::s_deleted = 0;
	}
	// the model deletes its materials when destroyed
	EXPECT_EQ(TestMaterial::s_deleted, 1);
	// Also covers the objects that the model never accepted: no TestMaterial of this test may
	// survive the block.
	EXPECT_EQ(TestMaterial::s_alive, 0);
}


TEST(QtVelaMaterialTableModel, DisplayedValuesAndRoles) {
	// Fixes the decimal point to "." whatever the machine's settings are.
	const DefaultLocale c(QLocale::c());
	MaterialTableModel model(ALL_PARAMETERS);
	TestMaterial * m = new TestMaterial(17, "Brick", 1800, 2, 5);
	m->m_lambda = 0.04;
	m->m_cet = 850;
	// As a double, 9.95 lies slightly below the decimal value, so one decimal gives "9.9" and not
	// "10.0".
	m->m_mew = 9.95;
	m->m_aw = 0.2345;
	m->m_sd = 1.0 / 3;
	m->m_kair = 0;
	m->m_w80 = 4.56;
	m->m_wsat = 250;
	m->m_productName = "Poroton";
	m->m_producer = "Acme";
	m->m_dataSource = "DIN 4108";
	m->m_userData = 42;
	TestMaterial * user = new TestMaterial(18, "My brick");
	user->m_userMaterial = true;
	model.setMaterials({m, user});

	const struct {
		MaterialBase::parameter_t	p;
		const char *				text;
	} texts[] = {
		{MaterialBase::MP_ID, "17"}, {MaterialBase::MP_CAPABILITIES, ""}, {MaterialBase::MP_NAME, "Brick"},
		{MaterialBase::MP_CATEGORY, "Building brick"}, {MaterialBase::MP_PRODUCT_NAME, "Poroton"},
		{MaterialBase::MP_PRODUCER, "Acme"}, {MaterialBase::MP_DATA_SOURCE, "DIN 4108"},
		{MaterialBase::MP_RHO, "1800.0"}, {MaterialBase::MP_CET, "850.0"}, {MaterialBase::MP_LAMBDA, "0.040"},
		{MaterialBase::MP_MEW, "9.9"}, {MaterialBase::MP_W80, "4.6"}, {MaterialBase::MP_WSAT, "250.0"},
		{MaterialBase::MP_AW, "0.234"}, {MaterialBase::MP_SD, "0.333"}, {MaterialBase::MP_KAIR, "0.000"}
	};
	// Display and edit role must give the same text. The parameter is streamed into the messages
	// because the loop would otherwise not tell which column failed.
	for (const auto & t : texts) {
		EXPECT_EQ(model.index(0, col(t.p)).data(Qt::DisplayRole).toString(), t.text) << t.p;
		EXPECT_EQ(model.index(0, col(t.p)).data(Qt::EditRole).toString(), t.text) << t.p;
		EXPECT_EQ(model.index(0, col(t.p)).data(MaterialTableModel::ParameterRole).toInt(), t.p);
		EXPECT_EQ(model.index(0, col(t.p)).data(MaterialTableModel::UserDataRole).toInt(), 42);
		const int alignment = model.index(0, col(t.p)).data(Qt::TextAlignmentRole).toInt();
		EXPECT_EQ(alignment, int((t.p > 6 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter)) << t.p;
		EXPECT_EQ(model.index(0, col(t.p)).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
		// Only the capabilities column has a picture, and its text is empty, so the picture is all
		// that the cell shows.
		EXPECT_EQ(model.index(0, col(t.p)).data(Qt::DecorationRole).isValid(), t.p == MaterialBase::MP_CAPABILITIES);
		EXPECT_FALSE(model.index(0, col(t.p)).data(Qt::ToolTipRole).isValid());
	}
	// raw values (user role)
	EXPECT_EQ(model.index(0, col(MaterialBase::MP_ID)).data(Qt::UserRole), QVariant(17));
	// The raw value is the bit mask, although the display text of this column is empty.
	EXPECT_EQ(model.index(0, col(MaterialBase::MP_CAPABILITIES)).data(Qt::UserRole), QVariant(5));
	// The raw value is the category number 2, while the display role gives its name, "Building
	// brick".
	EXPECT_EQ(model.index(0, col(MaterialBase::MP_CATEGORY)).data(Qt::UserRole), QVariant(2));
	EXPECT_EQ(model.index(0, col(MaterialBase::MP_DATA_SOURCE)).data(Qt::UserRole), QVariant("DIN 4108"));
	EXPECT_EQ(model.index(0, col(MaterialBase::MP_SD)).data(Qt::UserRole), QVariant(1.0 / 3));
	EXPECT_EQ(model.index(0, col(MaterialBase::MP_KAIR)).data(Qt::UserRole), QVariant(0.0));
	// ordinary materials take the alternating colours, user materials do not
	EXPECT_EQ(model.index(0, 2).data(MaterialTableModel::AlternatingRole), QVariant(true));
	EXPECT_EQ(model.index(1, 2).data(MaterialTableModel::AlternatingRole), QVariant(false));

	// a value formatter gets (parameter, value) of the numeric columns; its text is shown as is
	QList<QPair<int, double>> calls;
	// Installed on an object that the model already holds, without telling the model. The test
	// thus requires the formatter to be looked up at each request and not when the material is
	// added.
	m->m_valueFormatter = [&calls](MaterialBase::parameter_t p, double v) {
		calls << qMakePair(static_cast<int>(p), v);
		return QString("<%1|%2>").arg(p).arg(v);
	};
	// Relies on the numeric parameters lying without gaps between MP_RHO and MP_KAIR.
	for (int p = MaterialBase::MP_RHO; p <= MaterialBase::MP_KAIR; ++p) {
		calls.clear();
		const QModelIndex index = model.index(0, p);
		const double raw = index.data(Qt::UserRole).toDouble();
		EXPECT_EQ(index.data(Qt::DisplayRole).toString(), QString("<%1|%2>").arg(p).arg(raw));
		// The raw value was read as well, yet there is exactly one call: the user role bypasses
		// the formatter and the display role calls it once.
		ASSERT_EQ(calls.size(), 1);
		EXPECT_EQ(calls[0].first, p);
		EXPECT_EQ(calls[0].second, raw);
		EXPECT_EQ(index.data(Qt::UserRole).typeId(), QMetaType::Double);
	}
	EXPECT_EQ(model.index(0, col(MaterialBase::MP_LAMBDA)).data(Qt::UserRole), QVariant(0.04));
	calls.clear();
	EXPECT_EQ(model.index(0, col(MaterialBase::MP_NAME)).data().toString(), "Brick");
	EXPECT_TRUE(calls.isEmpty());

	// headers
	const struct {
		MaterialBase::parameter_t	p;
		QString						text;
	} headers[] = {
		{MaterialBase::MP_ID, "ID"}, {MaterialBase::MP_CAPABILITIES, ""}, {MaterialBase::MP_NAME, "Name"},
		{MaterialBase::MP_CATEGORY, "Category"}, {MaterialBase::MP_PRODUCT_NAME, "ProductName"},
		{MaterialBase::MP_PRODUCER, "Producer"}, {MaterialBase::MP_DATA_SOURCE, "DataSource"},
		{MaterialBase::MP_RHO, QString::fromUtf8("ρ [kg/m³]")}, {MaterialBase::MP_CET, "cp [J/kgK]"},
		{MaterialBase::MP_LAMBDA, QString::fromUtf8("λ [W/mK]")}, {MaterialBase::MP_MEW, QString::fromUtf8("μ [-]")},
		{MaterialBase::MP_W80, QString::fromUtf8("W80 [kg/m³]")}, {MaterialBase::MP_WSAT, QString::fromUtf8("WSat [kg/m³]")},
		{MaterialBase::MP_AW, QString::fromUtf8("Aw\n[kg/m²s½]")}, {MaterialBase::MP_SD, "sd [m]"},
		{MaterialBase::MP_KAIR, "Kair [s/m]"}
	};
	for (const auto & h : headers)
		EXPECT_EQ(model.headerData(col(h.p), Qt::Horizontal).toString(), h.text) << h.p;
	// The header loop cannot check this, because an invalid QVariant also converts to an empty
	// string.
	EXPECT_FALSE(model.headerData(col(MaterialBase::MP_CAPABILITIES), Qt::Horizontal).isValid());
	EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
	EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
	EXPECT_FALSE(model.headerData(16, Qt::Horizontal).isValid());
}


TEST(QtVelaMaterialTableModel, DisplayFollowsTheDefaultLocale) {
	QLocale german(QLocale::German);
	// Without this option the density would read "1.800,0". It has to be set before the locale
	// becomes the default, since setDefault() takes a copy.
	german.setNumberOptions(QLocale::OmitGroupSeparator);
	const DefaultLocale de(german);
	MaterialTableModel model({MaterialBase::MP_RHO, MaterialBase::MP_LAMBDA});
	TestMaterial * m = new TestMaterial(1, "Brick", 1800);
	m->m_lambda = 0.04;
	model.setMaterials({m});
	EXPECT_EQ(model.index(0, 0).data().toString(), "1800,0");
	EXPECT_EQ(model.index(0, 1).data().toString(), "0,040");
}


TEST(QtVelaMaterialTableModel, CapabilityPictures) {
	MaterialTableModel model({MaterialBase::MP_CAPABILITIES, MaterialBase::MP_NAME});
	// The default height in pixels; the pictures below are expected to be exactly this high.
	EXPECT_EQ(model.m_rowHeight, 20);
	model.setMaterials({new TestMaterial(1, "All", 1000, 0, 15), new TestMaterial(2, "None", 1000, 0, 0),
						new TestMaterial(3, "Heat and air", 1000, 0, 1 | 8 | 32)});

	const QColor transparent(0, 0, 0, 0);
	// x ranges of the bars: heat, liquid water, vapour, air, free strip
	const struct {
		// Both ends are inclusive. Four bars of 6 pixels take up x = 0 to 23, and 12 empty pixels
		// bring the width to 36. The bars do not follow the bit order: from left to right they
		// stand for the bits 1, 4, 2 and 8. The mask 1 | 8 | 32 therefore fills the first and the
		// fourth bar, and bit 32 draws nothing.
		int		from;
		int		to;
		QColor	all;
		QColor	heatAndAir;
	} strips[] = {
		{0, 5, QColor("#e00000"), QColor("#e00000")},
		{6, 11, QColor("#0000d5"), transparent},
		{12, 17, QColor("#5e8deb"), transparent},
		{18, 23, QColor("#aecccc"), QColor("#aecccc")},
		{24, 35, transparent, transparent}
	};
	// Fully transparent pixels can carry any colour components, so they are all mapped to one
	// value. Without this, two invisible pixels could compare as different.
	const auto pixel = [](const QImage & image, int x, int y) {
		const QColor c = image.pixelColor(x, y);
		return c.alpha() == 0 ? QColor(0, 0, 0, 0) : c;
	};
	const QImage all = model.index(0, 0).data(Qt::DecorationRole).value<QPixmap>().toImage();
	const QImage none = model.index(1, 0).data(Qt::DecorationRole).value<QPixmap>().toImage();
	const QImage heatAndAir = model.index(2, 0).data(Qt::DecorationRole).value<QPixmap>().toImage();
	ASSERT_EQ(all.size(), QSize(36, 20));
	ASSERT_EQ(none.size(), QSize(36, 20));
	for (const auto & s : strips) {
		for (int x = s.from; x <= s.to; ++x) {
			// The top, a middle and the bottom line of the 20 pixels: the bars have to fill the
			// full height.
			for (int y : {0, 10, 19}) {
				EXPECT_EQ(pixel(all, x, y), s.all) << x << "," << y;
				EXPECT_EQ(pixel(none, x, y), transparent) << x << "," << y;
				EXPECT_EQ(pixel(heatAndAir, x, y), s.heatAndAir) << x << "," << y;
			}
		}
	}

	// a new row height takes effect with updateCapabilityPixmaps(); every change rebuilds them
	model.m_rowHeight = 30;
	// m_rowHeight is a plain field, so assigning it does not redraw anything by itself.
	model.updateCapabilityPixmaps();
	EXPECT_EQ(model.index(0, 0).data(Qt::DecorationRole).value<QPixmap>().size(), QSize(36, 30));
	// No explicit update this time: adding a material has to redraw the pictures of the old rows
	// too, not only that of the new one.
	model.m_rowHeight = 24;
	EXPECT_TRUE(model.addMaterial(new TestMaterial(4, "Vapour", 1000, 0, 2)));
	for (int row = 0; row < model.rowCount(); ++row)
		EXPECT_EQ(model.index(row, 0).data(Qt::DecorationRole).value<QPixmap>().size(), QSize(36, 24)) << row;
	const QImage vapour = model.index(3, 0).data(Qt::DecorationRole).value<QPixmap>().toImage();
	EXPECT_EQ(pixel(vapour, 12, 5), QColor("#5e8deb"));
	EXPECT_EQ(pixel(vapour, 0, 5), transparent);
	// Pictures and rows must stay in step after a removal. Row 0 is now "None" without a heat bar,
	// and row 1 is "Heat and air" with a red one.
	model.removeMaterial(1);
	EXPECT_EQ(model.index(0, 1).data().toString(), "None");
	EXPECT_EQ(pixel(model.index(0, 0).data(Qt::DecorationRole).value<QPixmap>().toImage(), 0, 5), transparent);
	EXPECT_EQ(pixel(model.index(1, 0).data(Qt::DecorationRole).value<QPixmap>().toImage(), 0, 5), QColor("#e00000"));
}
