// 0.1x² − sin(x − π/4) − 1 interpolated on five nodes, from values given to six decimals.
//
// Method: Lagrange's form, L(x) = Σ y_i·Π (x − x_j)/(x_i − x_j) over j ≠ i, multiplied out into
//         powers of x and evaluated by Horner's scheme.

#include "platform/platform.h"

#include <stdexcept>
#include <vector>

namespace {

constexpr Double pi = 3.141592654;
constexpr Double X[5] = {-0.78, -0.21, 0.21, 0.42, 0.69};
constexpr Double Y[5] = {0.060825, -0.156614, -0.451421, -0.625039, -0.857136};

Extended Func(Double iX) { return 0.1 * iX * iX - math::sin(iX - pi / 4.0) - 1; }

class CInter {
public:
    // The polynomial through iNumP points, at least two, with distinct abscissas.
    void BuildLn(const Double* pPointsX, const Double* pPointsY, int iNumP);

    // Its value; BuildLn must have run.
    Double GetLnVal(Double iX) const;

private:
    std::vector<Double> pCoef; // pCoef[m] belongs to x^m
    int iN = 0;
};

void CInter::BuildLn(const Double* pPointsX, const Double* pPointsY, int iNumP) {
    if (iNumP < 2)
        throw std::invalid_argument("BuildLn needs at least two points");
    iN = iNumP;
    pCoef.assign(iN, 0);

    std::vector<Double> pTemp1(iN); // the nodes other than x_i
    std::vector<Double> pTemp2(iN); // the coefficients of Π (x − x_j) over them
    for (int i = 0; i < iN; ++i) {
        Double dX = 1.0; // Π (x_i − x_j)
        for (int j = 0, k = 0; j < iN; ++j) {
            if (j != i) {
                pTemp1[k++] = pPointsX[j];
                dX *= pPointsX[i] - pPointsX[j];
            }
        }

        // Multiply in one factor at a time, from the top down so that it can be done in place.
        pTemp2[0] = -pTemp1[0];
        pTemp2[1] = 1;
        for (int k = 1; k < iN - 1; ++k) {
            pTemp2[k + 1] = pTemp2[k];
            for (int j = k; j >= 1; --j) {
                const Double dT = pTemp2[j] * -pTemp1[k];
                pTemp2[j] = pTemp2[j - 1] + dT;
            }
            pTemp2[0] *= -pTemp1[k];
        }

        for (int j = 0; j < iN; ++j)
            pCoef[j] += pTemp2[j] * pPointsY[i] / dX;
    }
}

Double CInter::GetLnVal(Double iX) const {
    Double iSum = pCoef[iN - 1];
    for (int i = iN - 2; i >= 0; --i)
        iSum = pCoef[i] + iSum * iX;
    return iSum;
}

// The three columns that follow the point.
void print_values(const CInter& Inter, Double dX) {
    const Double dF = Func(dX), dL = Inter.GetLnVal(dX);
    io::cout << io::setw(14) << dF << io::setw(14) << dL << io::setw(14) << math::fabs(dF - dL)
             << io::endl;
}

} // namespace

int main() {
    io::cout << ">>>>> Build polynomial Ln...\n";
    CInter Inter;
    Inter.BuildLn(X, Y, 5);

    io::cout << ">>>>> Value list for operating points:\n";
    io::cout << "  X          F(x)         Ln(X)       absolute error\n";
    io::cout.setf(io::left | io::showpos);
    for (const Double x : X) {
        io::cout << io::setw(10) << x;
        print_values(Inter, x);
    }

    io::cout << "\n>>>>> Value list for non operating points:\n";
    io::cout << "      X          F(x)         Ln(X)       absolute error\n";
    // The points are accumulated, so the sixth is −2^−54 and not 0.
    Double dX = -1.0;
    for (int i = 0; i <= 10; ++i) {
        io::cout << io::setw(14) << io::setprecision(6) << dX;
        print_values(Inter, dX);
        dX += 0.2;
    }

    io::cin.get();
    return 0;
}
