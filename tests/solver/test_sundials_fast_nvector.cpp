#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include <nvector/nvector_serial.h>

#include <sundials_fast_nvector.h>

namespace {

const sunindextype N = 37;

/*! Two sets of three serial vectors with equal values: the library's operations and the fast
	ones.
*/
class VectorPair {
public:
	VectorPair() {
		SUNContext_Create(nullptr, &m_ctx);
		for (int k = 0; k < 3; ++k) {
			m_library[k] = N_VNew_Serial(N, m_ctx);
			m_fast[k] = N_VNew_Serial(N, m_ctx);
			STEPRA::UseFastSerialOperations(m_fast[k]);
		}
	}
	~VectorPair() {
		for (int k = 0; k < 3; ++k) {
			N_VDestroy(m_library[k]);
			N_VDestroy(m_fast[k]);
		}
		SUNContext_Free(&m_ctx);
	}
	VectorPair(const VectorPair &) = delete;
	VectorPair & operator=(const VectorPair &) = delete;

	/*! Fills both sets with the same values, special ones among them (not a number too: which
		operand's NaN an operation passes on is the compiler's choice, so only its sign may differ).
	*/
	void fill(unsigned int seed) {
		std::mt19937 rng(seed);
		std::uniform_real_distribution<double> value(-3, 3);
		const double special[] = {0.0, -0.0, 1e300, -1e-310, std::numeric_limits<double>::quiet_NaN(),
								  std::numeric_limits<double>::infinity(), 1.0, -1.0};
		// NaN only in the first vector, where no second NaN can meet it

		for (int k = 0; k < 3; ++k) {
			for (sunindextype i = 0; i < N; ++i) {
				double v = i % 5 == 0 ? special[(i + k) % 8] : value(rng);
				if (std::isnan(v) && k != 0)
					v = -0.0;
				if (std::isinf(v) && k == 0)
					v = 7.0;		// inf*0 in another vector would make a second NaN
				NV_Ith_S(m_library[k], i) = v;
				NV_Ith_S(m_fast[k], i) = v;
			}
		}
	}
	/*! Whether both sets hold the same bits (any NaN counts as equal to any NaN). */
	bool same() const {
		for (int k = 0; k < 3; ++k)
			for (sunindextype i = 0; i < N; ++i) {
				const double a = NV_Ith_S(m_library[k], i);
				const double b = NV_Ith_S(m_fast[k], i);
				if (std::isnan(a) ? !std::isnan(b) : std::memcmp(&a, &b, sizeof(double)) != 0)
					return false;
			}
		return true;
	}

	SUNContext	m_ctx = nullptr;
	N_Vector	m_library[3];
	N_Vector	m_fast[3];
};


bool sameBits(double a, double b) {
	return std::memcmp(&a, &b, sizeof(double)) == 0;
}

} // namespace


// Every replaced operation gives the library's result bit by bit, whatever the scalars (the
// library treats 1, -1, equal and opposite factors apart) and the aliasing of the vectors.
TEST(FastSerialVector, SameBitsAsTheLibrary) {
	VectorPair v;
	const double scalars[] = {1, -1, 2.5, -2.5, 0, 0.3, -0.7};
	// target vector: a third one, or one of the operands
	for (int target = 0; target < 3; ++target) {
		for (double a : scalars) {
			for (double b : scalars) {
				SCOPED_TRACE(testing::Message() << "a = " << a << ", b = " << b << ", target " << target);
				v.fill(static_cast<unsigned int>(target*100 + 10*a + b + 50));
				N_VLinearSum(a, v.m_library[0], b, v.m_library[1], v.m_library[target]);
				N_VLinearSum(a, v.m_fast[0], b, v.m_fast[1], v.m_fast[target]);
				EXPECT_TRUE(v.same()) << "linear sum";
			}
			SCOPED_TRACE(testing::Message() << "c = " << a << ", target " << target);
			const int unary = target == 1 ? 0 : target;	// in place or into another vector
			v.fill(7);
			N_VScale(a, v.m_library[0], v.m_library[unary]);
			N_VScale(a, v.m_fast[0], v.m_fast[unary]);
			EXPECT_TRUE(v.same()) << "scale";
			N_VAddConst(v.m_library[0], a, v.m_library[unary]);
			N_VAddConst(v.m_fast[0], a, v.m_fast[unary]);
			EXPECT_TRUE(v.same()) << "add constant";
			v.fill(8);
			N_VCompare(std::fabs(a), v.m_library[0], v.m_library[2]);
			N_VCompare(std::fabs(a), v.m_fast[0], v.m_fast[2]);
			EXPECT_TRUE(v.same()) << "compare";
			N_VConst(a, v.m_library[unary]);
			N_VConst(a, v.m_fast[unary]);
			EXPECT_TRUE(v.same()) << "constant";
		}
		v.fill(9 + target);
		N_VProd(v.m_library[0], v.m_library[1], v.m_library[target]);
		N_VProd(v.m_fast[0], v.m_fast[1], v.m_fast[target]);
		EXPECT_TRUE(v.same()) << "product";
		N_VDiv(v.m_library[0], v.m_library[1], v.m_library[target]);
		N_VDiv(v.m_fast[0], v.m_fast[1], v.m_fast[target]);
		EXPECT_TRUE(v.same()) << "quotient";
		N_VAbs(v.m_library[1], v.m_library[target]);
		N_VAbs(v.m_fast[1], v.m_fast[target]);
		EXPECT_TRUE(v.same()) << "absolute value";
		N_VInv(v.m_library[1], v.m_library[target]);
		N_VInv(v.m_fast[1], v.m_fast[target]);
		EXPECT_TRUE(v.same()) << "inverse";
	}

	// reductions, with and without values that are not numbers
	for (unsigned int seed : {1u, 2u}) {
		v.fill(seed);
		if (seed == 2) {
			for (int k = 0; k < 3; ++k)
				for (sunindextype i = 0; i < N; ++i)
					if (std::isnan(NV_Ith_S(v.m_library[k], i)) || std::isinf(NV_Ith_S(v.m_library[k], i)))
						NV_Ith_S(v.m_library[k], i) = NV_Ith_S(v.m_fast[k], i) = 0.5*i;
		}
		EXPECT_TRUE(sameBits(N_VDotProd(v.m_library[0], v.m_library[1]), N_VDotProd(v.m_fast[0], v.m_fast[1])));
		EXPECT_TRUE(sameBits(N_VMaxNorm(v.m_library[0]), N_VMaxNorm(v.m_fast[0])));
		EXPECT_TRUE(sameBits(N_VWrmsNorm(v.m_library[0], v.m_library[1]), N_VWrmsNorm(v.m_fast[0], v.m_fast[1])));
		EXPECT_TRUE(sameBits(N_VMin(v.m_library[2]), N_VMin(v.m_fast[2])));
		EXPECT_TRUE(sameBits(N_VWSqrSumLocal(v.m_library[0], v.m_library[1]),
							 N_VWSqrSumLocal(v.m_fast[0], v.m_fast[1])));
		EXPECT_TRUE(sameBits(N_VDotProdLocal(v.m_library[0], v.m_library[2]),
							 N_VDotProdLocal(v.m_fast[0], v.m_fast[2])));
		EXPECT_TRUE(sameBits(N_VMaxNormLocal(v.m_library[1]), N_VMaxNormLocal(v.m_fast[1])));
		EXPECT_TRUE(sameBits(N_VMinLocal(v.m_library[1]), N_VMinLocal(v.m_fast[1])));
	}

	// clones share the operations
	N_Vector clone = N_VClone(v.m_fast[0]);
	EXPECT_EQ(clone->ops->nvlinearsum, v.m_fast[0]->ops->nvlinearsum);
	EXPECT_NE(clone->ops->nvlinearsum, v.m_library[0]->ops->nvlinearsum);
	N_VDestroy(clone);
}
