/*
 * Ties the name of each fiscal detail screen to a factory that builds it, so that a screen can be
 * asked for by text, without the asker including its class. REGISTRAR_TELAS has to run before the
 * first lookup of one of these names. Each lambda holds its own new expression, so a screen is
 * constructed when its factory is called, not while the names are being registered.
 */
#include "telas.h"

#include "FISCAL_FRMCTe_PROPRIO_DETALHE.h"
#include "FISCAL_FRMDETALHE_DOCFISCAL.h"
#include "FISCAL_SUBFRMNFe_PROPRIO_ENTRADA.h"
#include "FISCAL_SUBFRMNFe_PROPRIO_SAIDA.h"
#include "FISCAL_SUBFRMNFe_TERCEIRO.h"
#include "FISCAL_SUBFRMNFSe_PROPRIO_DETALHE.h"
#include "FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE.h"
#include "FISCAL_SUBFRMCTe_TERCERO_DETALHE.h"
#include "FISCAL_SUBFRMNFCe_PROPRIO_DETALHE.h"
#include "FISCAL_SUBFRMNFCe_TERCERO_DETALHE.h"

using plataforma::ui::Registro;

namespace fiscal_detail {

// The fiscal document search and every detail screen it opens.
void REGISTRAR_TELAS()
{
    // The compiler checks the class in the lambda but not the text beside it: a misspelt name
    // still builds and shows up only when the screen is looked up.
    Registro::registrarFabrica(QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL"),
                               [] { return new FISCAL_FRMDETALHE_DOCFISCAL; });
    Registro::registrarFabrica(QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_SAIDA"),
                               [] { return new FISCAL_SUBFRMNFe_PROPRIO_SAIDA; });
    Registro::registrarFabrica(QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA"),
                               [] { return new FISCAL_SUBFRMNFe_PROPRIO_ENTRADA; });
    Registro::registrarFabrica(QStringLiteral("FISCAL_SUBFRMNFe_TERCEIRO"),
                               [] { return new FISCAL_SUBFRMNFe_TERCEIRO; });
    Registro::registrarFabrica(QStringLiteral("FISCAL_SUBFRMNFSe_PROPRIO_DETALHE"),
                               [] { return new FISCAL_SUBFRMNFSe_PROPRIO_DETALHE; });
    Registro::registrarFabrica(QStringLiteral("FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE"),
                               [] { return new FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE; });
    Registro::registrarFabrica(QStringLiteral("FISCAL_FRMCTe_PROPRIO_DETALHE"),
                               [] { return new FISCAL_FRMCTe_PROPRIO_DETALHE; });
    // This name and the NFC-e one below are spelt TERCERO, while the NF-e and NFS-e ones say
    // TERCEIRO; a lookup must use each spelling as it stands.
    Registro::registrarFabrica(QStringLiteral("FISCAL_SUBFRMCTe_TERCERO_DETALHE"),
                               [] { return new FISCAL_SUBFRMCTe_TERCERO_DETALHE; });
    Registro::registrarFabrica(QStringLiteral("FISCAL_SUBFRMNFCe_PROPRIO_DETALHE"),
                               [] { return new FISCAL_SUBFRMNFCe_PROPRIO_DETALHE; });
    Registro::registrarFabrica(QStringLiteral("FISCAL_SUBFRMNFCe_TERCERO_DETALHE"),
                               [] { return new FISCAL_SUBFRMNFCe_TERCERO_DETALHE; });
}

}  // namespace fiscal_detail
