// The fiscal document search by number: CONSISTE resolves the typed number (or access key) into
// the hand-over labels through the fiscal lookups and the process gates (process 6270), and names
// the detail to open; the key handlers, the search button and the order combo.

#include "FISCAL_FRMDETALHE_DOCFISCAL.h"

#include "fiscal/codigos.h"
#include "fiscal/conversoes_fiscais.h"
#include "fiscal/documentos_fiscais.h"
#include "fiscal/nfse.h"
#include "fiscal/pesquisa_docfiscal.h"
#include "fiscal/regras_documento.h"
#include "fiscal/prenota.h"

#include "services/portoes.h"
#include "services/protocolo_rmr.h"
#include "services/protocolo_rmx.h"

#include "platform/globais.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

namespace {

const QString NAO_LOCALIZADO =
    QStringLiteral("Na Pesquisa Realizada,Não Foi Localizado Registro(s) Com o(s) Parametro(s) Informado(s) !!!!!");

bool um(const QString& texto, std::initializer_list<const char*> lista)
{
    for (const char* t : lista)
        if (texto == QLatin1String(t)) return true;
    return false;
}

// A code of a hidden label as a number; a label that holds none is no code (-1).
long long codigo(const QLabel* rotulo)
{
    return plataforma::regras::inteiro(rotulo->text()).value_or(-1);
}

// A number found, as its label holds it: empty when none was found.
QString encontrado(long long numero)
{
    return numero > 0 ? QString::number(numero) : QString();
}

}  // namespace

long long FISCAL_FRMDETALHE_DOCFISCAL::numeroDigitado(const QString& texto)
{
    return services::portoes::inteiro32(texto).value_or(-1);
}

void FISCAL_FRMDETALHE_DOCFISCAL::recusar()
{
    G_VER = QStringLiteral("VER");
}

void FISCAL_FRMDETALHE_DOCFISCAL::CONSISTE()
{
    trap("T-0166-00007", "CONSISTE", [this] {
        G_VER.clear();
        if (LBLPROCESSO->text() == QLatin1String("SEL_PESQUISA")) {
            if (paineis.CMBFILTRO->text() != QStringLiteral("NÃO FILTRAR") && !paineis.CMBDATA->text().isEmpty())
                paineis.CONSISTE_TEMPO();
            return;
        }
        if (LBLPROCESSO->text() != QLatin1String("SEL")) return;

        const QString tipo = CMBTIPODOC->text();
        const bool chave = tipo == QLatin1String("Chave Acesso");
        if (!chave && TXTNUMERO->text().isEmpty()) {
            mensagem(QStringLiteral("POR FAVOR INFORME O NUMERO !!!!"));
            TXTNUMERO->setEnabled(true);
            TXTNUMERO->clear();
            SetFocus(TXTNUMERO);
            recusar();
            return;
        }
        if (chave && TXTCHAVE_PESQUISA->text().isEmpty()) {
            mensagem(QStringLiteral("INFORME A CHAVE DE ACESSO"));
            recusar();
            return;
        }
        // every number search starts from no number: a detail never opens on an earlier one's
        for (Rotulo* r : {LBLNR_DF, LBLNR_FISCAL, LBLRMX, LBLRMR, LBLNR_PRNFSe, LBLNR_LCDF}) r->clear();
        if (!resolverNumero(tipo, chave ? 0 : numeroDigitado(TXTNUMERO->text()))) {
            recusar();
            return;
        }
        if (!decidirDetalhe(tipo)) recusar();
    });
}

bool FISCAL_FRMDETALHE_DOCFISCAL::resolverNumero(const QString& tipo, long long numero)
{
    const long long PSE = codigo(LBLPSE);
    const long long emissor = codigo(LBLIDF_EM);
    auto esvaziarNumero = [this] {
        TXTNUMERO->clear();
        SetFocus(TXTNUMERO);
    };

    if (um(tipo, {"NR NFA", "NR NFS", "NR NFE", "NR DF"})) {
        LBLNR_DF->setText(TXTNUMERO->text());
        if (!fiscal::LOCALIZAR_DOCUMENTO_FISCAL_NFSE(LBLIDF_EM->text(), codigo(LBLIDmDF), CMBTIPO_NF->text(), numero))
            return false;
        LBLNR_FISCAL->setText(encontrado(fiscal::BUSCAR_NR_FISCAL_POR_DF(emissor, numero)));
        return true;
    }
    if (tipo == QLatin1String("NR FISCAL")) {
        LBLNR_FISCAL->setText(TXTNUMERO->text());
        if (!fiscal::VALIDAR_PRENOTA_PROCESSO(PSE, numero, emissor, codigo(LBLTpNf), codigo(LBLIDmDF))) return false;
        // the own-issue record, whatever the issuer of the search
        LBLNR_DF->setText(QString::number(fiscal::BUSCAR_NR_DF_POR_NR_FISCAL(0, numero)));
        return true;
    }
    if (tipo == QLatin1String("RMX")) {
        LBLRMX->setText(TXTNUMERO->text());
        if (!services::VALIDAR_RMX_PROCESSO(PSE, numero)) {
            esvaziarNumero();
            return false;
        }
        LBLNR_FISCAL->setText(encontrado(fiscal::BUSCAR_NR_FISCAL_POR_PROTOCOLO(QStringLiteral("RMX"), numero)));
        return true;
    }
    if (tipo == QLatin1String("RMR")) {
        LBLRMR->setText(TXTNUMERO->text());
        if (!services::VALIDAR_RMR_PROCESSO(LBLPSE->text(), numero)) {
            esvaziarNumero();
            return false;
        }
        const long long nrFiscal = fiscal::BUSCAR_NR_FISCAL_POR_PROTOCOLO(QStringLiteral("RMR"), numero);
        LBLNR_FISCAL->setText(encontrado(nrFiscal));
        // the own inbound NF-e's screen reads the document by its NF-e number
        if (nrFiscal > 0) LBLNR_DF->setText(encontrado(fiscal::BUSCAR_NR_DF_POR_NR_FISCAL(emissor, nrFiscal)));
        return true;
    }
    if (tipo == QLatin1String("Chave Acesso")) {
        const auto documento =
            fiscal::BUSCAR_NR_FISCAL_POR_CHAVE(LBLIDF_EM->text(), LBLIDmDF->text(), TXTCHAVE_PESQUISA->text());
        if (!documento) {
            mensagem(NAO_LOCALIZADO, OK_SOMENTE | INFORMACAO, QStringLiteral("Pesquisa de Dados do Sistema"));
            TXTCHAVE_PESQUISA->clear();
            return false;
        }
        LBLNR_FISCAL->setText(QString::number(documento->NR_FISCAL));
        LBLNR_DF->setText(encontrado(fiscal::BUSCAR_NR_DF_POR_NR_FISCAL(emissor, documento->NR_FISCAL)));
        // the key names one document: its own direction decides which detail shows it
        if (!documento->tpNF.isEmpty()) LBLTpNf->setText(documento->tpNF);
        return true;
    }
    // the service invoices of the issuer: the record number typed, or found by the invoice's
    // number or by its receivable (own) or expense (received); a kind of the other issuer
    // resolves nothing
    struct Servico {
        plataforma::Codigo emissor;
        const char* registro;   // the kind whose number is the record's own
        const char* conta;      // the kind of the receivable or expense number
        const char* tipoConta;  // the lookup's kind for it
        QLabel* rotulo;
        long long (*buscar)(const QString&, long long);
        bool (*verificar)(long long, long long);
    };
    const Servico servicos[] = {
        {fiscal::EMISSAO_PROPRIA, "NR PRNFSe", "NR RECEITA", "RECEITA", LBLNR_PRNFSe, fiscal::BUSCAR_PR_NFSE_PROPRIA,
         fiscal::VERIFICAR_STATUS_NFSE_PROPRIA},
        {fiscal::EMISSAO_TERCEIROS, "NR LCDF", "NR DESPESA", "DESPESA", LBLNR_LCDF,
         fiscal::BUSCAR_NR_LCDF_NFSE_TERCEIRO, fiscal::VERIFICAR_STATUS_NFSE_TERCEIRO},
    };
    for (const Servico& s : servicos) {
        if (!(plataforma::Codigo::lido(LBLIDF_EM->text()) == s.emissor) || !um(tipo, {"NR NFSe", s.registro, s.conta}))
            continue;
        const bool proprio = tipo == QLatin1String(s.registro);
        const long long registro =
            proprio
                ? numero
                : s.buscar(tipo == QLatin1String("NR NFSe") ? QStringLiteral("NFSe") : QString::fromLatin1(s.tipoConta),
                           numero);
        s.rotulo->setText(proprio ? TXTNUMERO->text() : QString::number(registro));
        if (!s.verificar(PSE, registro)) {
            esvaziarNumero();
            return false;
        }
        return true;
    }
    return true;
}

bool FISCAL_FRMDETALHE_DOCFISCAL::decidirDetalhe(const QString& tipo)
{
    if (LBLIDF_EM->text().isEmpty()) {
        mensagem(
            QStringLiteral("NÃO FOI SELECIONADO TIPO DE EMISSOR DO DOCUMENTO FISCAL - POR FAVOR INFORME O EMISSOR "
                           "DO DOCUMENTO QUE DESEJA PESQUISAR"));
        return false;
    }
    if (LBLMDF->text().isEmpty()) {
        mensagem(
            QStringLiteral("NÃO FOI SELECIONADO O MODELO DO DOCUMENTO FISCAL - POR FAVOR INFORME O MODELO DO "
                           "DOCUMENTO QUE DESEJA PESQUISAR"));
        return false;
    }
    const fiscal::DetalheDaPesquisa detalhe =
        fiscal::DETALHE_DA_PESQUISA(LBLIDF_EM->text(), LBLIDmDF->text(), LBLTpNf->text());
    if (detalhe.terceiro) {
        // every kind of the NF-e number runs the uniqueness test (a number several received
        // documents share lists them)
        const QString resposta =
            um(tipo, {"NR NFA", "NR NFS", "NR NFE", "NR DF"})
                ? fiscal::VERIFICAR_DF_TERCEIRO_DUPLICADO(
                      codigo(LBLPSE),
                      detalhe.familia == fiscal::FamiliaModelo::NFe ? QStringLiteral("NR NFE") : QStringLiteral("NR NFSE"),
                      numeroDigitado(LBLNR_DF->text()))
                : QStringLiteral("U");
        if (resposta != QLatin1String("U")) {
            // none or several received documents carry the number: the list to pick from
            CARREGAR_GRIDDF_DETALHE();
            LBLPROCESSO->setText(QStringLiteral("DETALHADO+1"));
            return false;
        }
    }
    // the detail to open and the number it reads of this screen
    const QLabel* numero = nullptr;
    switch (detalhe.numero) {
        case fiscal::NumeroDoDetalhe::NR_DF: numero = LBLNR_DF; break;
        case fiscal::NumeroDoDetalhe::NR_FISCAL: numero = LBLNR_FISCAL; break;
        case fiscal::NumeroDoDetalhe::NR_PRNFSe: numero = LBLNR_PRNFSe; break;
        case fiscal::NumeroDoDetalhe::NR_LCDF: numero = LBLNR_LCDF; break;
        case fiscal::NumeroDoDetalhe::Nenhum: break;
    }
    // a kind, model or issuer that resolved no number opens nothing
    if (!numero || numero->text().isEmpty() || numero->text() == QLatin1String("0")) {
        mensagem(NAO_LOCALIZADO, OK_SOMENTE | INFORMACAO, QStringLiteral("Pesquisa de Dados do Sistema"));
        return false;
    }
    LBLPROCESSO->setText(detalhe.palavra);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Keys, the search button and the order

void FISCAL_FRMDETALHE_DOCFISCAL::TXTNUMERO_KeyPress(int& KeyAscii)
{
    trap("T-0166-00520", "TXTNUMERO_KeyPress", [&] {
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        const bool enter = KeyAscii == 13;
        KeyAscii = 0;
        if (!enter || TXTNUMERO->text().isEmpty()) return;
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        CONSISTE();
        if (G_VER != QLatin1String("VER")) INICIAR_TELA();
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::TXTCHAVE_PESQUISA_KeyPress(int& KeyAscii)
{
    trap("T-0681-00525", "TXTCHAVE_PESQUISA_KeyPress ", [&] {
        if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
        const bool enter = KeyAscii == 13;
        KeyAscii = 0;
        if (!enter) return;
        LBLPROCESSO->setText(QStringLiteral("SEL"));
        CONSISTE();
        if (G_VER != QLatin1String("VER")) {
            INICIAR_TELA();
            return;
        }
        TXTCHAVE_PESQUISA->clear();
        SetFocus(TXTCHAVE_PESQUISA);
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::BTPESQUISAR_Click()
{
    trap("T-0166-00510", "BTPESQUISAR_Click ", [this] {
        LBLPROCESSO->setText(QStringLiteral("SEL_PESQUISA"));
        CONSISTE();
        if (G_VER == QLatin1String("VER")) return;
        CARREGAR_GRIDDF_DETALHE();
        BTPESQUISAR->hide();
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::ATUALIZAR_PESQUISA()
{
    trap("T-0166-00503", "ATUALIZAR_PESQUISA", [this] { BTPESQUISAR->show(); });
}

void FISCAL_FRMDETALHE_DOCFISCAL::CMBORDENAR_Click()
{
    trap("F-0248-00500", "CMBORDENAR_Click", [this] {
        if (!CMBORDENAR->text().isEmpty()) ATUALIZAR_PESQUISA();
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::LBLMORDENAR_Click()
{
    trap("F-0248-00501", "LBLMORDENAR_Click", [this] {
        CMBORDENAR->setTextValue({});
        SetFocus(CMBORDENAR);
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::CMBGRID_KeyPress(int& KeyAscii)
{
    trap("F-0248-00502", "CMBGRID_KeyPress ", [&] { KeyAscii = 0; });
}

}  // namespace fiscal_detail
