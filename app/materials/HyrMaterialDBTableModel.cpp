/*
 * Shows the built-in and the user material list of HyrSettings as one flat table, the user
 * materials following the built-in ones. entry() turns a row number into a record, and data()
 * builds each cell from it: formatted texts for display, unscaled values under Qt::UserRole for
 * sorting and filtering. Long texts, capability icons and the marks of materials used in the
 * project are kept by row number, so they go stale when a list changes; updateTable() has to run
 * then to rebuild them within one model reset.
 */
#include "HyrMaterialDBTableModel.h"

#include <algorithm>
#include <limits>

#include <QColor>
#include <QFont>
#include <QPainter>

#include <KOR_Path.h>

#include <HYGRION_Project.h>

#include <QtVela_Style.h>

#include "HyrMaterialDBEntry.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"
#include "KeywordListQt.h"

namespace {

/*! The text of a multi-language name in the language, or in English when it has none. */
QString textWithEnglishFallback(const KOR::MultiLanguageString & s, const std::string & languageId) {
	const std::string lang = s.hasLanguage(languageId) ? languageId : std::string("en");
	return QString::fromStdString(s.string(lang, true));
}

/*! "%L1" of a present parameter with 'decimals' decimals, times 'factor'; empty when absent. */
QVariant parameterText(const KOR::Parameter & p, int decimals, double factor = 1) {
	// Presence is decided by the parameter name, not by the value, so a parameter that is present
	// with value 0 still shows "0.0". "%L1" writes the number with the separators of the default
	// locale.
	if (p.name.empty())
		return QVariant();
	return QString("%L1").arg(p.value * factor, 0, 'f', decimals);
}

/*! The value of a present parameter; empty when absent. */
QVariant parameterValue(const KOR::Parameter & p) {
	return p.name.empty() ? QVariant() : QVariant(p.value);
}

} // namespace


HyrMaterialDBTableModel::HyrMaterialDBTableModel(QObject * parent) : QAbstractTableModel(parent) {
}


int HyrMaterialDBTableModel::rowCount(const QModelIndex & parent) const {
	// The table is flat: a valid parent is a cell, and cells have no children.
	if (parent.isValid())
		return 0;
	const HyrSettings & s = HyrSettings::instance();
	return static_cast<int>(s.m_materialDB.size() + s.m_userMaterialDB.size());
}


int HyrMaterialDBTableModel::columnCount(const QModelIndex & parent) const {
	return parent.isValid() ? 0 : NumColumns;
}


// With 100 built-in and 20 user materials, row 99 is the last built-in one, row 105 is user
// material 5 and row 120 gives nullptr. The pointer leads into a vector of HyrSettings and must
// not be kept across a change of that list.
const HyrMaterialDBEntry * HyrMaterialDBTableModel::entry(int row) {
	if (row < 0)
		return nullptr;
	const HyrSettings & s = HyrSettings::instance();
	const std::size_t r = static_cast<std::size_t>(row);
	if (r < s.m_materialDB.size())
		return &s.m_materialDB[r];
	if (r - s.m_materialDB.size() < s.m_userMaterialDB.size())
		return &s.m_userMaterialDB[r - s.m_materialDB.size()];
	return nullptr;
}


// Fills the cached texts of a row on first use, in three groups with a flag each, so that asking
// for a name does not also build the path. The row must be below rowCount(). The returned
// reference points into the cache and holds only until the cache is cleared or resized.
const QString & HyrMaterialDBTableModel::displayText(int row, int column, const HyrMaterialDBEntry & e) const {
	const std::size_t rows = static_cast<std::size_t>(rowCount());
	// Only a changed number of rows is noticed here. When a list changes but keeps its length, the
	// old texts stay until clearTextCache() is called, as updateTable() does.
	if (m_rowTexts.size() != rows) {
		m_rowTexts.clear();
		m_rowTexts.resize(rows);
	}
	RowTexts & t = m_rowTexts[static_cast<std::size_t>(row)];
	const MM::MaterialIdentification & ident = e.m_material.m_identification;
	if (column == ColCategory) {
		if (!t.m_categoryValid) {
			t.m_category = KeywordListQt::MaterialDescription("MaterialCategory::CategoryID", ident.m_category.m_ids[0]);
			t.m_categoryValid = true;
		}
		return t.m_category;
	}
	if (column == ColFilePath) {
		if (!t.m_filePathValid) {
			HyrSettings & s = HyrSettings::instance();
			const bool builtIn = static_cast<std::size_t>(row) < s.m_materialDB.size();
			const int dirType = builtIn ? HyrSettings::DT_MATERIAL_DATABASE : HyrSettings::DT_USER_MATERIAL_DATABASE;
			const KOR::Path folder(s.m_directories[dirType].toStdString());
			const KOR::Path placeholder(std::string("${") + HyrDirectoryPlaceholderNames[dirType] + "}");
			// The part of the path below the database folder is put behind the "${...}"
			// placeholder of that folder, so the column does not show where the folder lies on
			// this machine.
			t.m_filePath = QString::fromStdString((placeholder / e.m_material.m_filename.relativePath(folder)).str());
			t.m_filePathValid = true;
		}
		return t.m_filePath;
	}
	if (!t.m_namesValid) {
		const std::string lang = m_languageId.toStdString();
		t.m_name = textWithEnglishFallback(ident.m_name, lang);
		// The suffix becomes part of the display text, which the proxy reads for its name filter
		// and for sorting by name; searching for "removed" therefore finds these rows when the
		// suffix is untranslated.
		if (ident.m_useInstead == -1)
			t.m_name += tr(" - removed");
		else if (ident.m_useInstead > 0)
			t.m_name += tr(" - replaced by material with ID %1").arg(ident.m_useInstead);
		t.m_producer = textWithEnglishFallback(ident.m_producer, lang);
		t.m_namesValid = true;
	}
	return column == ColName ? t.m_name : t.m_producer;
}


QVariant HyrMaterialDBTableModel::data(const QModelIndex & index, int role) const {
	if (!index.isValid() || index.column() < 0 || index.column() >= NumColumns)
		return QVariant();
	const int row = index.row();
	const HyrMaterialDBEntry * e = entry(row);
	if (e == nullptr)
		return QVariant();
	const MM::Material & m = e->m_material;
	const MM::MaterialIdentification & ident = m.m_identification;
	const int col = index.column();

	switch (role) {
		case Qt::DisplayRole :
			switch (col) {
				case ColID			: return QString("%1").arg(m.m_id);
				case ColName		: return displayText(row, ColName, *e);
				case ColCategory	: return displayText(row, ColCategory, *e);
				case ColProducer	: return displayText(row, ColProducer, *e);
				case ColRho			: return parameterText(m.m_paraStorage[MM::Material::RHO], 1);
				case ColCe			: return parameterText(m.m_paraStorage[MM::Material::CE], 1);
				// Measured and design value share one cell: 0.0351 without a design value reads
				// "0.035/---". Sorting uses the measured value alone, see Qt::UserRole.
				case ColLambda : {
					const KOR::Parameter & lambda = m.m_paraTransport[MM::Material::LAMBDA];
					const KOR::Parameter & design = m.m_paraTransport[MM::Material::LAMBDA_DESIGN];
					QString text = lambda.name.empty() ? QString("---") : QString("%L1").arg(lambda.value, 0, 'f', 3);
					text += design.name.empty() ? QString("/---") : QString("/%L1").arg(design.value, 0, 'f', 3);
					return text;
				}
				case ColMew			: return parameterText(m.m_paraTransport[MM::Material::MEW], 1);
				// The factor 1000 brings the stored water content to the kg/m3 of the heading,
				// 0.018 becoming "18.0". Qt::UserRole returns it unscaled, which does not change
				// the sort order.
				case ColW80			: return parameterText(m.m_paraStorage[MM::Material::THETA_80], 1, 1000);
				case ColWSat		: return parameterText(m.m_paraStorage[MM::Material::THETA_EFF], 1, 1000);
				case ColAw			: return parameterText(m.m_paraTransport[MM::Material::AW], 3);
				case ColFilePath	: return displayText(row, ColFilePath, *e);
				default				: return QVariant();
			}

		case Qt::ToolTipRole :
			// the texts a column may cut: the file path above all
			if (col == ColName || col == ColCategory || col == ColProducer || col == ColFilePath)
				return displayText(row, col, *e);
			return QVariant();

		case Qt::DecorationRole :
			// The size test covers the time before updateCapabilityIcons() has run, when there are
			// no icons yet.
			if (col == ColParametrization && static_cast<std::size_t>(row) < m_capabilityPixmaps.size())
				return m_capabilityPixmaps[static_cast<std::size_t>(row)];
			return QVariant();

		case Qt::FontRole :
			// Use in the project is tested first, so a removed material that the project uses
			// appears bold and not struck out; its grey text colour still marks it.
			if (m_usedInProjectRows.count(row) != 0) {
				QFont f;
				f.setWeight(QFont::Bold);
				return f;
			}
			if (ident.m_useInstead == -1) {
				QFont f;
				f.setStrikeOut(true);
				return f;
			}
			return QVariant();

		case Qt::TextAlignmentRole :
			if (col == ColName || col == ColCategory || col == ColProducer || col == ColFilePath)
				return QVariant();
			return int(Qt::AlignRight);

		case Qt::BackgroundRole : {
			// The same condition as similaritySearchActive() of the proxy: without a limit or a
			// target value no row is coloured.
			if (m_distanceLimit < 0 || m_parameterFlags <= 0)
				return QVariant();
			const double d = MM::materialDistance(m, m_baseParameter, m_parameterFlags);
			// nothing comparable gives the largest double: the colour itself; a finite distance
			// is scaled, and bounded before the conversion to an integer
			int factor = 100;
			if (d < std::numeric_limits<double>::max()) {
				// The factor grows with the distance and the green gets paler: distance 0 gives
				// 100, the plain colour; with limit 2, distance 1 gives 1 * 400 / 2 + 100 = 300
				// and distance 2 gives 500. The floor of 0.5 avoids a division by zero at limit 0.
				const double scaled = d * 400 / std::max(0.5, m_distanceLimit);
				factor = static_cast<int>(std::min(scaled, 1e6)) + 100;
			}
			return QColor("palegreen").lighter(factor);
		}

		case Qt::ForegroundRole :
			if (ident.m_useInstead == -1 || ident.m_useInstead > 0)
				return QColor(Qt::gray);
			return QVariant();

		// Values for sorting and filtering. Names come without the language fallback and the
		// suffix of the display text, and an absent parameter gives an invalid QVariant.
		case Qt::UserRole :
			switch (col) {
				case ColID				: return m.m_id;
				case ColParametrization	: return m.capabilities();
				case ColName			: return QString::fromStdString(ident.m_name.string(m_languageId.toStdString(), true));
				case ColCategory		: return int(ident.m_category.m_ids[0]);
				case ColProducer		: return QString::fromStdString(ident.m_producer.string(m_languageId.toStdString(), true));
				case ColRho				: return parameterValue(m.m_paraStorage[MM::Material::RHO]);
				case ColCe				: return parameterValue(m.m_paraStorage[MM::Material::CE]);
				case ColLambda			: return parameterValue(m.m_paraTransport[MM::Material::LAMBDA]);
				case ColMew				: return parameterValue(m.m_paraTransport[MM::Material::MEW]);
				case ColW80				: return parameterValue(m.m_paraStorage[MM::Material::THETA_80]);
				case ColWSat			: return parameterValue(m.m_paraStorage[MM::Material::THETA_EFF]);
				case ColAw				: return parameterValue(m.m_paraTransport[MM::Material::AW]);
				default					: return QVariant();
			}

		// The second and third category ID are offered under roles of their own, because the
		// proxy's category filter needs all three and one cell value holds only one.
		case Qt::UserRole + 1 :
			return col == ColCategory ? QVariant(int(ident.m_category.m_ids[1])) : QVariant();
		case Qt::UserRole + 2 :
			return col == ColCategory ? QVariant(int(ident.m_category.m_ids[2])) : QVariant();

		default :
			return QVariant();
	}
}


QVariant HyrMaterialDBTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
	if (orientation != Qt::Horizontal)
		return QVariant();
	// a narrow or half-shown column still says what it holds
	if (role == Qt::ToolTipRole) {
		if (section == ColLambda)
			return tr("Thermal conductivity Lambda [W/mK]: measured / design value");
		// Asks again with the display role, so the tooltip repeats the heading and the recursion
		// ends after one step.
		return headerData(section, orientation, Qt::DisplayRole);
	}
	if (role != Qt::DisplayRole)
		return QVariant();
	switch (section) {
		case ColID			: return tr("ID");
		case ColName		: return tr("Name");
		case ColCategory	: return tr("Category");
		case ColProducer	: return tr("Producer");
		case ColRho			: return tr("Rho [kg/m3]");
		case ColCe			: return tr("cp [J/kgK]");
		case ColLambda		: return tr("Lambda [W/mK]");
		case ColMew			: return tr("µ [---]");
		case ColW80			: return tr("W80 [kg/m3]");
		case ColWSat		: return tr("WSat [kg/m3]");
		case ColAw			: return tr("Aw [kg/m2s05]");
		case ColFilePath	: return tr("Material file path");
		default				: return QVariant();
	}
}


void HyrMaterialDBTableModel::setLanguage(const QByteArray & languageId) {
	beginResetModel();
	m_languageId = languageId;
	// Cached names were made for the former language and have to go before the reset ends and
	// views read the cells again.
	clearTextCache();
	endResetModel();
}


// Sets one bit for each target value above zero; zero or less counts as not given. Bits start at
// 2: the first value sets 2, the last 128, so rho and mew together give 2 + 8 = 10. The array
// order fixes the meaning of the bits passed to MM::materialDistance() and must not be rearranged.
int HyrMaterialDBTableModel::similarityFlags(const MM::BaseParameter & target) {
	const double values[7] = { target.m_rho, target.m_lambda, target.m_mew, target.m_aw,
							   target.m_theta80, target.m_thetaPor, target.m_thetaEff };
	int flags = 0;
	for (int i = 0; i < 7; ++i)
		if (values[i] > 0)
			flags |= 2 << i;
	return flags;
}


// Affects the background colour only and emits no signal. Hiding and sorting rows by similarity
// depend on the proxy's own copy, so setSimilarityFilter() needs the same target and limit.
void HyrMaterialDBTableModel::setSimilarityParameters(const MM::BaseParameter & target, double limit) {
	m_baseParameter = target;
	m_distanceLimit = limit;
	m_parameterFlags = similarityFlags(target);
}


// Some keys do not follow the column they belong to, such as "Col_ProductID" for ColRho. Anything
// saved under a key is found again only while its string stays the same.
QString HyrMaterialDBTableModel::columnSettingsKey(int column) {
	switch (column) {
		case ColID				: return "Col_ID";
		case ColParametrization	: return "Col_Parametrization";
		case ColName			: return "Col_Name";
		case ColCategory		: return "Col_Category";
		case ColProducer		: return "Col_Producer";
		case ColRho				: return "Col_ProductID";
		case ColCe				: return "Col_Cet";
		case ColLambda			: return "Col_LambdaDesign";
		case ColMew				: return "Col_Mew";
		case ColW80				: return "Col_W80";
		case ColWSat			: return "Col_WSat";
		case ColAw				: return "Col_Aw";
		case ColFilePath		: return "Col_FilePath";
		default					: return QString();
	}
}


// Adds a single mark without searching the lists; it lasts until updateUsedInProject() builds the
// set anew from the project. The signal spans the whole row because the bold font applies to every
// column.
void HyrMaterialDBTableModel::markUsedInProject(int row) {
	m_usedInProjectRows.insert(row);
	emit dataChanged(index(row, 0), index(row, NumColumns - 1));
}


void HyrMaterialDBTableModel::updateUsedInProject() {
	// Clearing comes before the validity test, so that no marks of an earlier project remain when
	// none is open.
	m_usedInProjectRows.clear();
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (!handler.isValid())
		return;
	const HyrSettings & s = HyrSettings::instance();
	const std::string builtInName = HyrDirectoryPlaceholderNames[HyrSettings::DT_MATERIAL_DATABASE];
	const std::string userName = HyrDirectoryPlaceholderNames[HyrSettings::DT_USER_MATERIAL_DATABASE];
	for (const HYGRION::MaterialReference & ref : handler.project().m_materials.m_materialReferences) {
		if (ref.m_filename.str().empty())
			continue;
		const std::string placeholder = ref.m_filename.placeholderString();
		const bool builtIn = placeholder == builtInName;
		if (!builtIn && placeholder != userName)
			continue;
		// Within the list chosen by the placeholder, materials are compared by file name alone,
		// without subfolders, and the first hit is taken.
		const std::string name = ref.m_filename.filename().str();
		const std::vector<HyrMaterialDBEntry> & list = builtIn ? s.m_materialDB : s.m_userMaterialDB;
		for (std::size_t i = 0; i < list.size(); ++i) {
			if (list[i].m_material.m_filename.str().empty() || list[i].m_material.m_filename.filename().str() != name)
				continue;
			// User materials follow the built-in ones: with 100 built-in materials, user index 3
			// is marked as row 103.
			m_usedInProjectRows.insert(static_cast<int>(builtIn ? i : s.m_materialDB.size() + i));
			break;
		}
	}
}


void HyrMaterialDBTableModel::updateCapabilityIcons(int width, int height) {
	struct Bar {
		int				m_bit;
		int				m_x;
		const QColor *	m_color;
	};
	// Each bar is 6 pixels wide and has a fixed place, so an icon needs a width of 24 to show all
	// four. A material with heat transport and vapour diffusion only gets bars at 0 and 12, with a
	// transparent gap between them.
	const Bar bars[4] = {
		{ MM::Material::CAP_HEAT_TRANSPORT, 0, &QtVela::ColorHeat },
		{ MM::Material::CAP_LIQUID_TRANSPORT, 6, &QtVela::ColorWater },
		{ MM::Material::CAP_VAPOR_DIFFUSION, 12, &QtVela::ColorVapor },
		{ MM::Material::CAP_AIR_TRANSPORT, 18, &QtVela::ColorAir }
	};
	m_capabilityPixmaps.clear();
	const int rows = rowCount();
	m_capabilityPixmaps.reserve(static_cast<std::size_t>(rows));
	// one icon per combination of the four drawn bits, shared by every row that has it
	QPixmap icons[16];
	for (int r = 0; r < rows; ++r) {
		// No null test is needed, as r stays below rowCount() and entry() covers exactly these
		// rows. The mask keeps c within 0 to 15, the range of the icon array.
		const int c = entry(r)->m_material.capabilities() & 15;
		QPixmap & icon = icons[c];
		if (icon.isNull()) {
			icon = QPixmap(width, height);
			icon.fill(QColor(255, 255, 255, 0));
			QPainter p(&icon);
			p.setPen(Qt::NoPen);
			for (const Bar & bar : bars)
				if (c & bar.m_bit)
					p.fillRect(QRect(bar.m_x, 0, 6, height), *bar.m_color);
		}
		// Exactly one pixmap is added per row, in row order, because data() looks it up by row
		// number. Copies of a QPixmap share their image data, so repeated icons cost little.
		m_capabilityPixmaps.push_back(icon);
	}
}


// To be called after the material lists have changed. All row-based data is renewed between the
// begin and the end of the reset, so views do not meet new rows with old icons or marks; the start
// of the reset also makes the proxy drop its distances.
void HyrMaterialDBTableModel::updateTable(int width, int height) {
	beginResetModel();
	clearTextCache();
	updateCapabilityIcons(width, height);
	updateUsedInProject();
	endResetModel();
}
