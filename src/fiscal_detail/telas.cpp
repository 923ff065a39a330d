#include "telas.h"

#include "FISCAL_FRMDETALHE_DOCFISCAL.h"
#include "FISCAL_SUBFRMNFe_PROPRIO_SAIDA.h"
#include "FISCAL_SUBFRMNFe_TERCEIRO.h"
#include "FISCAL_SUBFRMNFSe_PROPRIO_DETALHE.h"
#include "FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE.h"

#include "core/TelaPendente.h"

#include <vector>

using plataforma::ui::Registro;

namespace fiscal_detail {

namespace {

using core::DescricaoTelaPendente;

const QString BUSCA = QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL");

// The detail screens the search opens that this version does not have yet. Each copies at its
// start the numbers the search hands over (the search's labels) into its own labels of the
// names the real screen reads, so the document the user picked is the one it stands for; the
// NF-e screens also carry the labels the fiscal party detail reads of them (LBLCRS, LBLIDtRS,
// LBLNR_FISCAL, LBLNR_DF) and its issuer and addressee buttons. The real screen is registered
// in REGISTRAR_TELAS in place of its entry here (the entry is removed).
std::vector<DescricaoTelaPendente> pendentes()
{
    std::vector<DescricaoTelaPendente> r;
    auto nova = [&r](const char* nome, const char* formulario, const char* cfs) -> DescricaoTelaPendente& {
        DescricaoTelaPendente d;
        d.nome = QString::fromLatin1(nome);
        d.formulario = QString::fromUtf8(formulario);
        d.codigoFormulario = QString::fromLatin1(cfs);
        d.defineFormAtual = true;
        d.guardaContexto = true;
        d.ociosoAoCarregar = QStringLiteral("NAO");
        r.push_back(d);
        return r.back();
    };
    // the party detail's two buttons of an NF-e screen: markers and their error codes
    auto partes = [](DescricaoTelaPendente& d, const char* destinatario, const char* emitente, const char* tela) {
        d.rotulos = {QStringLiteral("LBLCRS"), QStringLiteral("LBLIDtRS"), QStringLiteral("LBLNR_FISCAL"),
                     QStringLiteral("LBLNR_DF")};
        const QString t = QString::fromLatin1(tela);
        d.botoes = {{QStringLiteral("BTDESTINATARIO"), QStringLiteral("Destinatario"), QString::fromUtf8(destinatario),
                     QStringLiteral("FISCAL_SUBFRMDETALHE_RAZAO"), QStringLiteral("T-%1-000047").arg(t),
                     QStringLiteral("BTDESTINATARIO_Click ")},
                    {QStringLiteral("BTEMITENTE"), QStringLiteral("Emitente"), QString::fromUtf8(emitente),
                     QStringLiteral("FISCAL_SUBFRMDETALHE_RAZAO"), QStringLiteral("T-%1-000048").arg(t),
                     QStringLiteral("BTEMITENTE_Click ")}};
    };
    {
        DescricaoTelaPendente& d = nova("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", "DETALHE NFe PROPRIO-ENTRADA", "056");
        partes(d, "DESTINATARIO-NFe PROPRIO-ENTRADA", "EMITENTE-NFe PROPRIO-ENTRADA", "0056");
        d.fixos = {{QStringLiteral("LBLPRC"), QStringLiteral("93010")}};
        d.copias = {{QStringLiteral("DETALHE NFe-NFe PROPRIA"), BUSCA,
                     {{QStringLiteral("LBLNR_DF"), QStringLiteral("LBLNR_DF")},
                      {QStringLiteral("LBLTpNf"), QStringLiteral("LBLTpNf")}}}};
    }
    return r;
}

}  // namespace

void REGISTRAR_TELAS()
{
    Registro::registrarFabrica(BUSCA, [] { return new FISCAL_FRMDETALHE_DOCFISCAL; });
    Registro::registrarFabrica(QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_SAIDA"),
                               [] { return new FISCAL_SUBFRMNFe_PROPRIO_SAIDA; });
    Registro::registrarFabrica(QStringLiteral("FISCAL_SUBFRMNFe_TERCEIRO"), [] { return new FISCAL_SUBFRMNFe_TERCEIRO; });
    Registro::registrarFabrica(QStringLiteral("FISCAL_SUBFRMNFSe_PROPRIO_DETALHE"),
                               [] { return new FISCAL_SUBFRMNFSe_PROPRIO_DETALHE; });
    Registro::registrarFabrica(QStringLiteral("FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE"),
                               [] { return new FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE; });
    for (const DescricaoTelaPendente& d : pendentes()) core::REGISTRAR_TELA_PENDENTE(d);
}

}  // namespace fiscal_detail
