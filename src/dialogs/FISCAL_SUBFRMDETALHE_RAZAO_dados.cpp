// The fiscal party detail's display: the party record read by its type and code, written into
// the screen by tables of {control, member, text for Null} and the few steps that depend
// on the party's type and person kind; then the status strip and the address check boxes.

#include <type_traits>
#include "FISCAL_SUBFRMDETALHE_RAZAO.h"

#include "codigos.h"
#include "razao_detalhe.h"

#include "fiscal/codigos.h"
#include "fiscal/razao_fiscal.h"

#include "platform/globais.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace dialogs {

namespace {

// A control filled from a member of the record: its text; when the column was Null, `nulo`
// (nullptr: the control keeps what it shows).
template <class R>
struct Campo {
    const char* controle;
    Texto R::*membro;
    const char* nulo;
};

constexpr const char* VAZIO = "";
const QString CNPJ_VAZIO = QStringLiteral("__.___.___/____-__");

using R = RazaoDetalhe;
using E = EntregaRazao;

// clang-format off
const Campo<R> ENDERECO[] = {
    {"LBLCEP", &R::CEP, nullptr},
    {"LBLIDcep", &R::IDcep, VAZIO},
    {"LBLCPAIS", &R::cPAIS, VAZIO},
    {"LBLPAIS", &R::PAIS, VAZIO},
    {"LBLCUF", &R::cUF, VAZIO},
    {"LBLUF", &R::UF, VAZIO},
    {"LBLESTADO", &R::ESTADO, VAZIO},
    {"LBLCMUN", &R::cMun, VAZIO},
    {"LBLCIDADE", &R::CIDADE, VAZIO},
    {"LBLcBAIRRO", &R::cBAIRRO, VAZIO},
    {"LBLBAIRRO", &R::BAIRRO, VAZIO},
    {"LBLREGIAOCIDADE", &R::REGIAO, VAZIO},
    {"LBLCLG", &R::CLG, VAZIO},
    {"TXTNUMERO", &R::NUMERO, VAZIO},
    {"LBLCCE", &R::CCE, VAZIO},
    {"CMBCOMPLEMENTO", &R::NOME_CCE, VAZIO},
    {"TXTCOMPLEMENTO", &R::COMPLEMENTO, VAZIO},
};

const Campo<E> ENTREGA[] = {
    {"LBLIDcep_EE", &E::IDcep_EE, VAZIO},
    {"LBLCPAIS_EE", &E::CPAIS_EE, VAZIO},
    {"LBLPAIS_EE", &E::Pais_EE, VAZIO},
    {"LBLCUF_EE", &E::CUF_EE, VAZIO},
    {"LBLUF_EE", &E::UF_EE, VAZIO},
    {"LBLESTADO_EE", &E::ESTADO_EE, VAZIO},
    {"LBLcMUN_EE", &E::CMUN_EE, "0"},
    {"LBLCIDADE_EE", &E::CIDADE_EE, VAZIO},
    {"LBLcBAIRRO_EE", &E::cBAIRRO_EE, VAZIO},
    {"LBLBAIRRO_EE", &E::BAIRRO_EE, VAZIO},
    {"LBLcRegiao_EE", &E::cREGIAO_EE, VAZIO},
    {"LBLREGIAOCIDADE_EE", &E::REGIAO_EE, VAZIO},
    {"LBLCLG_EE", &E::CLG_EE, VAZIO},
    {"TXTNUMERO_EE", &E::NUMERO_EE, VAZIO},
    {"CMBCOMPLEMENTO_EE", &E::NOME_CCE_EE, VAZIO},
};

const Campo<R> CONTATOS[] = {
    {"LBLemail", &R::EMAIL, VAZIO},
    {"LBLCONTATOPRINCIPAL", &R::CONTATO_PRINCIPAL, VAZIO},
    {"LblDtCadastro", &R::DT_EM, VAZIO},
    {"LblDtAtualizacao", &R::DT_ATUA, VAZIO},
    {"LBLIDeRS", &R::IDeRS, VAZIO},
};
// clang-format on

// The one filler of the display tables.
template <class T, std::size_t N>
void preencher(Form& tela, const T& r, const Campo<T> (&campos)[N])
{
    for (const Campo<T>& c : campos) {
        const Texto& v = r.*c.membro;
        if (!v && !c.nulo) continue;
        tela.definirLegenda(QString::fromLatin1(c.controle), v ? *v : QString::fromUtf8(c.nulo));
    }
}

QString t(const Texto& v)
{
    return v.value_or(QString());
}

// The street line: the street type, a blank and the street; kept while the type is Null, empty
// when the street is.
void linhaEndereco(Rotulo& rotulo, const Texto& logradouro, const Texto& endereco)
{
    if (!logradouro) return;
    rotulo.setText(endereco ? *logradouro + QLatin1Char(' ') + *endereco : QString());
}

bool vazio(const Texto& v)
{
    return !v || v->isEmpty();
}

}  // namespace

void FISCAL_SUBFRMDETALHE_RAZAO::MOSTRAR_DADOS()
{
    trap("T-0346-00012", "MOSTRAR_DADOS", [this] {
        if (LBLCRS->text().isEmpty()) return;
        // a type without a party table here reads nothing, as a party not found
        if (const auto registro = BUSCAR_RAZAO_DETALHE(LBLIDtRS->text(), LBLCRS->text())) preencherRegistro(*registro);
        MOSTRAR_STATUS_RAZAO();
        if (LBLCADASTROENTREGA->text() == QLatin1String("S")) {
            CHKEND_ENTREGAIGUAL->setValue(1);
            CHKEND_ENTREGAIGUAL_Click();
        }
        if (LBLCADASTROFATURA->text() == QLatin1String("S")) {
            CHKEND_FATIGUAL->setValue(1);
            CHKEND_FATIGUAL_Click();
        }
    });
}

void FISCAL_SUBFRMDETALHE_RAZAO::preencherRegistro(const RazaoDetalhe& r)
{
    auto eh = [](const QLabel* rotulo, const auto& v) {
        if constexpr (std::is_convertible_v<decltype(v), QString>) return rotulo->text() == v;
        else return std::decay_t<decltype(v)>::lido(rotulo->text()) == v;
    };

    // identity
    LBLCRS->setText(t(r.CRS));
    LBLIDcRS->setText(t(r.IDcRS));
    LBLCADASTRO->setText(r.IDcRS ? t(r.CADASTRO) : QString());
    LBLIDtRS->setText(t(r.IDtRS));
    LBLTIPO_RS->setText(r.IDtRS ? t(r.TIPO_RS) : QString());
    LBLRAZAO_SOCIAL->setText(eh(LBLCADASTRO, "FILIAL") ? t(r.NOME_FILIAL) : t(r.RAZAO_SOCIAL));
    if (r.mostraCMZ) LBLCMZ->setText(t(r.CMZ));
    if (eh(LBLTIPO_RS, "SUBCLIENTE")) LBLCLISUB->setText(t(r.CLISUB));
    LBLFANTASIA->setText(t(r.FANTASIA));
    LBLETIQUETA->setText(t(r.ETIQUETA));

    // person kind: a natural person ("F") or a company ("J")
    const QString classe = t(r.CLASSE);
    const bool pessoa = classe == QLatin1String("F"), empresa = classe == QLatin1String("J");
    if (!r.CLASSE) {
        for (QWidget* w : std::initializer_list<QWidget*>{LBLMCPFCNPJ, LBLMRGIE, MSKCNPJ, TXTIE, MSKCPF, TXTRG})
            w->hide();
    } else if (pessoa || empresa) {
        CMBCLASSE->setTextValue(pessoa ? QStringLiteral("PESSOA FISICA") : QStringLiteral("PESSOA JURIDICA"));
        LBLMCPFCNPJ->setText(pessoa ? QStringLiteral("CPF:") : QStringLiteral("CNPJ:"));
        LBLMRGIE->setText(pessoa ? QStringLiteral("R.G.:") : QStringLiteral("I.ESTADUAL:"));
        LBLMCPFCNPJ->show();
        LBLMRGIE->show();
        MSKCPF->setVisible(pessoa);
        TXTRG->setVisible(pessoa);
        MSKCNPJ->setVisible(empresa);
        TXTIE->setVisible(empresa);
        if (pessoa) {
            CMBINDICADORIE->setTextValue(fiscal::TEXTO_INDICADOR_IE(fiscal::INDIEDEST_ISENTO.texto()));
            LBLCODIDIE->setText(fiscal::INDIEDEST_ISENTO.texto());
        }
    }

    // the ICMS contributor indicator of customers and suppliers
    if (eh(LBLIDtRS, services::IDTRS_FORNECEDOR) || eh(LBLIDtRS, services::IDTRS_CLIENTE)) {
        LBLCODIDIE->setText(t(r.indIEDest));
        if (!r.indIEDest) {
            CMBINDICADORIE->setTextValue({});
        } else {
            CMBINDICADORIE->show();
            const QString texto = fiscal::TEXTO_INDICADOR_IE(*r.indIEDest);
            if (!texto.isEmpty()) CMBINDICADORIE->setTextValue(texto);
        }
    }

    // documents
    OPTISENTO->setVisible(empresa);
    OPTIE->setVisible(empresa);
    if (empresa) {
        MSKCNPJ->setTextValue(vazio(r.CNPJ) ? CNPJ_VAZIO : *r.CNPJ);
        TXTIE->setText(t(r.IE));
        (t(r.IE) == QLatin1String("ISENTO") ? OPTISENTO : OPTIE)->setValue(true);
    } else {
        MSKCPF->setTextValue(vazio(r.CPF) ? QStringLiteral("___.___.___-__") : *r.CPF);
        TXTRG->setText(t(r.RG));
    }

    // the main address
    preencher(*this, r, ENDERECO);
    linhaEndereco(*LBLENDERECO, r.LOGRADOURO, r.ENDERECO);

    // the condominium of a customer (0: none)
    if (eh(LBLIDtRS, services::IDTRS_CLIENTE)) {
        if (!r.COND) LBLCODCONDOMINIO->clear();
        else if (*r.COND != QLatin1String("0")) LBLCODCONDOMINIO->setText(*r.COND);
    }

    // the delivery and billing addresses of own companies, suppliers and customers
    if (eh(LBLIDtRS, services::IDTRS_EMPRESA) || eh(LBLIDtRS, services::IDTRS_FORNECEDOR) ||
        eh(LBLIDtRS, services::IDTRS_CLIENTE)) {
        LBLCADASTROENTREGA->setText(t(r.CE_E));
        if (eh(LBLCADASTROENTREGA, "N")) {
            // a customer's own delivery address is kept apart; the others have none to show
            preencherEntrega(eh(LBLIDtRS, services::IDTRS_CLIENTE) ? BUSCAR_ENTREGA_RAZAO(LBLCRS->text())
                                                                   : EntregaRazao());
            if (eh(LBLIDtRS, services::IDTRS_CLIENTE)) LBLCODCONDOMINIO->setText(t(r.COND));
        }
        LBLCADASTROFATURA->setText(r.CE_F ? *r.CE_F : QStringLiteral("N"));
    }

    // contacts, dates and status
    preencher(*this, r, CONTATOS);
    if (eh(LBLIDtRS, services::IDTRS_CLIENTE))
        MSKNIVER->setTextValue(r.DT_NIVER ? *r.DT_NIVER : QStringLiteral("__/__/____"));
    LBLSPS->setText(t(r.SPS));
}

void FISCAL_SUBFRMDETALHE_RAZAO::preencherEntrega(const EntregaRazao& r)
{
    if (r.CEP_EE) {
        LBLCEP_ENTREGARETIRA->setText(*r.CEP_EE);
        G_CEP = *r.CEP_EE;
    }
    preencher(*this, r, ENTREGA);
    linhaEndereco(*LBLENDERECO_EE, r.LOGRADOURO_EE, r.ENDERECO_EE);
    LBLCCE_EE->setText(t(r.CCE_EE));
    TXTCOMPLEMENTO_EE->setVisible(r.complementoProprio);
    TXTCOMPLEMENTO_EE->setText(t(r.COMPLEMENTO_EE));
    if (r.COMPLEMENTO_EE) TXTCOMPLEMENTO_EE->show();
    MSKCNPJ_EE->setTextValue(vazio(r.CNPJ_EE) ? CNPJ_VAZIO : *r.CNPJ_EE);
    TXTIE_EE->setText(t(r.IE_EE));
    if (t(r.IE_EE) == QLatin1String("ISENTO")) OPTISENTO_EE->setValue(true);
}

}  // namespace dialogs
