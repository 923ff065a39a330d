// The fiscal party detail's display: the party record read by its type and code, written into
// the screen by tables of {control, column, form, text for Null} and the few steps that depend
// on the party's type and person kind; then the status strip and the address check boxes.

#include "FISCAL_SUBFRMDETALHE_RAZAO.h"

#include "fiscal/razao_fiscal.h"

#include "platform/globais.h"

#include <span>

using namespace plataforma;
using namespace plataforma::ui;

namespace dialogs {

namespace {

using fiscal::RegistroRazao;

enum class Forma { Texto, Data };

// A control filled from a column of the record: its value as plain text (or the date
// "DD/MM/YYYY"); when the column is Null, `nulo` (nullptr: the control keeps what it shows).
struct Campo {
    const char* controle;
    const char* coluna;
    Forma forma;
    const char* nulo;
};

constexpr const char* VAZIO = "";
const QString CNPJ_VAZIO = QStringLiteral("__.___.___/____-__");

// clang-format off
const Campo ENDERECO[] = {
    {"LBLCEP", "CEP", Forma::Texto, nullptr},
    {"LBLIDcep", "IDcep", Forma::Texto, VAZIO},
    {"LBLCPAIS", "cPAIS", Forma::Texto, VAZIO},
    {"LBLPAIS", "PAIS", Forma::Texto, VAZIO},
    {"LBLCUF", "cUF", Forma::Texto, VAZIO},
    {"LBLUF", "UF", Forma::Texto, VAZIO},
    {"LBLESTADO", "ESTADO", Forma::Texto, VAZIO},
    {"LBLCMUN", "cMun", Forma::Texto, VAZIO},
    {"LBLCIDADE", "CIDADE", Forma::Texto, VAZIO},
    {"LBLcBAIRRO", "cBAIRRO", Forma::Texto, VAZIO},
    {"LBLBAIRRO", "BAIRRO", Forma::Texto, VAZIO},
    {"LBLREGIAOCIDADE", "REGIAO", Forma::Texto, VAZIO},
    {"LBLCLG", "CLG", Forma::Texto, VAZIO},
    {"TXTNUMERO", "NUMERO", Forma::Texto, VAZIO},
    {"LBLCCE", "CCE", Forma::Texto, VAZIO},
    {"CMBCOMPLEMENTO", "NOME_CCE", Forma::Texto, VAZIO},
    {"TXTCOMPLEMENTO", "COMPLEMENTO", Forma::Texto, VAZIO},
};

const Campo ENTREGA[] = {
    {"LBLIDcep_EE", "IDcep_EE", Forma::Texto, VAZIO},
    {"LBLCPAIS_EE", "CPAIS_EE", Forma::Texto, VAZIO},
    {"LBLPAIS_EE", "Pais_EE", Forma::Texto, VAZIO},
    {"LBLCUF_EE", "CUF_EE", Forma::Texto, VAZIO},
    {"LBLUF_EE", "UF_EE", Forma::Texto, VAZIO},
    {"LBLESTADO_EE", "ESTADO_EE", Forma::Texto, VAZIO},
    {"LBLcMUN_EE", "CMUN_EE", Forma::Texto, "0"},
    {"LBLCIDADE_EE", "CIDADE_EE", Forma::Texto, VAZIO},
    {"LBLcBAIRRO_EE", "cBAIRRO_EE", Forma::Texto, VAZIO},
    {"LBLBAIRRO_EE", "BAIRRO_EE", Forma::Texto, VAZIO},
    {"LBLcRegiao_EE", "cREGIAO_EE", Forma::Texto, VAZIO},
    {"LBLREGIAOCIDADE_EE", "REGIAO_EE", Forma::Texto, VAZIO},
    {"LBLCLG_EE", "CLG_EE", Forma::Texto, VAZIO},
    {"TXTNUMERO_EE", "NUMERO_EE", Forma::Texto, VAZIO},
    {"CMBCOMPLEMENTO_EE", "NOME_CCE_EE", Forma::Texto, VAZIO},
};

const Campo CONTATOS[] = {
    {"LBLemail", "EMAIL", Forma::Texto, VAZIO},
    {"LBLCONTATOPRINCIPAL", "CONTATO_PRINCIPAL", Forma::Texto, VAZIO},
    {"LblDtCadastro", "DT_EM", Forma::Texto, VAZIO},
    {"LblDtAtualizacao", "DT_ATUA", Forma::Texto, VAZIO},
    {"LBLIDeRS", "IDeRS", Forma::Texto, VAZIO},
};
// clang-format on

QString texto(const Valor& v, Forma forma)
{
    if (forma == Forma::Data) return v.data().toString(QStringLiteral("dd/MM/yyyy"));
    return v.texto();
}

// The one filler of the display tables.
void preencher(Form& tela, const RegistroRazao& r, std::span<const Campo> campos)
{
    for (const Campo& c : campos) {
        const Valor& v = r[QString::fromLatin1(c.coluna)];
        if (v.ehNulo() && !c.nulo) continue;
        tela.definirLegenda(QString::fromLatin1(c.controle), v.ehNulo() ? QString::fromUtf8(c.nulo) : texto(v, c.forma));
    }
}

// The street line: the street type, a blank and the street; kept while the type is Null, empty
// when the street is.
void linhaEndereco(Rotulo& rotulo, const Valor& logradouro, const Valor& endereco)
{
    if (logradouro.ehNulo()) return;
    rotulo.setText(endereco.ehNulo() ? QString() : logradouro.texto() + QLatin1Char(' ') + endereco.texto());
}

bool vazio(const Valor& v)
{
    return v.ehNulo() || v.texto().isEmpty();
}

}  // namespace

void FISCAL_SUBFRMDETALHE_RAZAO::MOSTRAR_DADOS()
{
    trap("T-0346-00012", "MOSTRAR_DADOS", [this] {
        if (LBLCRS->text().isEmpty()) return;
        // a type without a party table here reads nothing, as a party not found
        if (const auto registro = fiscal::LER_RAZAO_FISCAL(LBLIDtRS->text(), LBLCRS->text())) preencherRegistro(*registro);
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

void FISCAL_SUBFRMDETALHE_RAZAO::preencherRegistro(const RegistroRazao& r)
{
    auto eh = [](const QLabel* rotulo, const char* t) { return rotulo->text() == QLatin1String(t); };

    // identity
    LBLCRS->setText(r["CRS"].texto());
    LBLIDcRS->setText(r["IDcRS"].texto());
    LBLCADASTRO->setText(r["IDcRS"].ehNulo() ? QString() : r["CADASTRO"].texto());
    LBLIDtRS->setText(r["IDtRS"].texto());
    LBLTIPO_RS->setText(r["IDtRS"].ehNulo() ? QString() : r["TIPO_RS"].texto());
    LBLRAZAO_SOCIAL->setText(eh(LBLCADASTRO, "FILIAL") ? r["NOME_FILIAL"].texto() : r["RAZAO_SOCIAL"].texto());
    if (const Valor& tipo = r["IDtRS"]; !tipo.ehNulo() && tipo.inteiro() != 17 && tipo.inteiro() != 10)
        LBLCMZ->setText(r["CMZ"].texto());
    if (eh(LBLTIPO_RS, "SUBCLIENTE")) LBLCLISUB->setText(r["CLISUB"].texto());
    LBLFANTASIA->setText(r["FANTASIA"].texto());
    LBLETIQUETA->setText(r["ETIQUETA"].texto());

    // person kind: a natural person ("F") or a company ("J")
    const QString classe = r["CLASSE"].texto();
    const bool pessoa = classe == QLatin1String("F"), empresa = classe == QLatin1String("J");
    if (r["CLASSE"].ehNulo()) {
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
            CMBINDICADORIE->setTextValue(fiscal::TEXTO_INDICADOR_IE(QStringLiteral("2")));
            LBLCODIDIE->setText(QStringLiteral("2"));
        }
    }

    // the ICMS contributor indicator of customers and suppliers
    if (eh(LBLIDtRS, "4") || eh(LBLIDtRS, "1")) {
        const Valor& indicador = r["indIEDest"];
        LBLCODIDIE->setText(indicador.texto());
        if (indicador.ehNulo()) {
            CMBINDICADORIE->setTextValue({});
        } else {
            CMBINDICADORIE->show();
            const QString t = fiscal::TEXTO_INDICADOR_IE(indicador.texto());
            if (!t.isEmpty()) CMBINDICADORIE->setTextValue(t);
        }
    }

    // documents
    OPTISENTO->setVisible(empresa);
    OPTIE->setVisible(empresa);
    if (empresa) {
        MSKCNPJ->setTextValue(vazio(r["CNPJ"]) ? CNPJ_VAZIO : r["CNPJ"].texto());
        const Valor& ie = r["IE"];
        TXTIE->setText(ie.texto());
        (ie.texto() == QLatin1String("ISENTO") ? OPTISENTO : OPTIE)->setValue(true);
    } else {
        MSKCPF->setTextValue(vazio(r["CPF"]) ? QStringLiteral("___.___.___-__") : r["CPF"].texto());
        TXTRG->setText(r["RG"].texto());
    }

    // the main address
    preencher(*this, r, ENDERECO);
    linhaEndereco(*LBLENDERECO, r["LOGRADOURO"], r["ENDERECO"]);

    // the condominium of a customer (0: none)
    if (eh(LBLIDtRS, "1")) {
        const Valor& cond = r["COND"];
        if (cond.ehNulo()) LBLCODCONDOMINIO->clear();
        else if (cond.texto() != QLatin1String("0")) LBLCODCONDOMINIO->setText(cond.texto());
    }

    // the delivery and billing addresses of own companies, suppliers and customers
    if (eh(LBLIDtRS, "10") || eh(LBLIDtRS, "4") || eh(LBLIDtRS, "1")) {
        LBLCADASTROENTREGA->setText(r["CE_E"].texto());
        if (eh(LBLCADASTROENTREGA, "N")) {
            // a customer's own delivery address is kept apart; the others have none to show
            std::optional<RegistroRazao> entrega;
            if (eh(LBLIDtRS, "1")) entrega = fiscal::LER_ENTREGA_CLIENTE(LBLCRS->text());
            preencherEntrega(entrega ? *entrega : RegistroRazao());
            if (eh(LBLIDtRS, "1")) {
                const Valor& cond = r["COND"];
                LBLCODCONDOMINIO->setText(cond.texto());
            }
        }
        LBLCADASTROFATURA->setText(r["CE_F"].ehNulo() ? QStringLiteral("N") : r["CE_F"].texto());
    }

    // contacts, dates and status
    preencher(*this, r, CONTATOS);
    if (eh(LBLIDtRS, "1"))
        MSKNIVER->setTextValue(r["DT_NIVER"].ehNulo() ? QStringLiteral("__/__/____") : texto(r["DT_NIVER"], Forma::Data));
    LBLSPS->setText(r["SPS"].texto());
}

void FISCAL_SUBFRMDETALHE_RAZAO::preencherEntrega(const RegistroRazao& r)
{
    if (const Valor& cep = r["CEP_EE"]; !cep.ehNulo()) {
        LBLCEP_ENTREGARETIRA->setText(cep.texto());
        G_CEP = cep.texto();
    }
    preencher(*this, r, ENTREGA);
    linhaEndereco(*LBLENDERECO_EE, r["LOGRADOURO_EE"], r["ENDERECO_EE"]);
    const Valor& cce = r["CCE_EE"];
    LBLCCE_EE->setText(cce.texto());
    TXTCOMPLEMENTO_EE->setVisible(!cce.ehNulo() && Valor(cce.texto()).inteiro() != 1);
    const Valor& complemento = r["COMPLEMENTO_EE"];
    TXTCOMPLEMENTO_EE->setText(complemento.texto());
    if (!complemento.ehNulo()) TXTCOMPLEMENTO_EE->show();
    MSKCNPJ_EE->setTextValue(vazio(r["CNPJ_EE"]) ? CNPJ_VAZIO : r["CNPJ_EE"].texto());
    const Valor& ie = r["IE_EE"];
    TXTIE_EE->setText(ie.texto());
    if (ie.texto() == QLatin1String("ISENTO")) OPTISENTO_EE->setValue(true);
}

}  // namespace dialogs
