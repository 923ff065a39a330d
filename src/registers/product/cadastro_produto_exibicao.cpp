// The display of the product chosen in the search.

#include "KORVANTE_FRMCADASTRO_PRODUTO.h"

#include "produto.h"

#include "platform/texto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

void KORVANTE_FRMCADASTRO_PRODUTO::MOSTRAR_DADOS()
{
    trap("K-0075-00005", "MOSTRAR_DADOS", [this] {
        const QString chave = LBLCODPROD->text();
        if (chave.isEmpty() || chave == QLatin1String("CODPROD")) return;
        const db::Recordset rs = LER_PRODUTO(chave);
        if (rs.eof()) {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO CORRESPONDENTE"));
            return;
        }
        auto texto = [&rs](const char* campo) { return rs[campo].texto(); };
        // a code and its name: both empty for a Null code, the code alone when its row is missing
        auto par = [&rs](Rotulo* rotulo, const char* campoCodigo, QWidget* nome, const char* campoNome) {
            const Valor codigo = rs[campoCodigo];
            rotulo->setText(codigo.texto());
            const QString texto = codigo.ehNulo() ? QString() : rs[campoNome].texto();
            if (auto* c = qobject_cast<Combo*>(nome)) c->setTextValue(texto);
            else if (auto* r = qobject_cast<Rotulo*>(nome)) r->setText(texto);
        };
        auto unidade = [&rs, &par](Rotulo* chave, const char* campoChave, Rotulo* sigla, const char* campoSigla,
                                   Combo* nome, const char* campoNome) {
            par(chave, campoChave, nome, campoNome);
            sigla->setText(rs[campoChave].ehNulo() ? QString() : rs[campoSigla].texto());
        };

        LBLCODIGO->setText(texto("CODIGO"));
        TXTCODBARRA->setText(texto("cEAN"));
        TXTCODBARRATRIB->setText(texto("cEANTRIB"));
        LBLCOD_ITEM->setText(texto("COD_ITEM"));
        TXTDESCRICAO->setText(texto("DESCRICAO_PRODUTO"));
        TXTNOMEPRODUTO->setText(texto("NOME_PRODUTO"));
        TXTNOMEPROD->setText(texto("NOME_PROD"));
        TXTPARTNUMBER->setText(texto("PN_CLIENTE"));
        LBLcPNCLIENTE->setText(texto("cPNCLIENTE"));
        par(LBLcPARTN, "cPARTN", CMBPARTN, "PARTN");
        par(LBLcFABR, "CFABR", CMBFABRICANTE, "FABRICANTE");
        par(LBLcMAR, "CMAR", CMBMARCA, "MARCA");
        par(LBLcMODE, "CMODE", CMBMODELO, "NOME_MODELO");
        par(LBLEQP, "EQP", CMBEQUIPAMENTO, "NOME_EQP");
        par(LBLCLPROD, "CLPROD", CMBCLASSE, "CLASSE_PRODUTO");
        par(LBLcSetor, "cSetor", CMBNOME_SETOR, "NOME_SETOR");
        unidade(LBLIDTRIB, "IduTRIB", LBLuTRIB, "uTRIB", CMBUNIDADE_TRIB, "NOME_uTRIBUTARIA");
        unidade(LBLIDCOM, "IduCOM", LBLuCOM, "uCOM", CMBUNIDADE, "NOME_uCOMERCIAL");
        par(LBLTIPOITEM, "IdTITEN", CMBTIPOITEM, "TIPO_ITEM");
        par(LBLCODPOSSE, "CPOSSE", CMBCODPOSE, "NOME_POSSE");
        TXTCNPJ_POSSE->setText(texto("CNPJ_POSSE"));
        TXTIE_POSSE->setText(texto("IE_POSSE"));
        TXTUF_POSSE->setText(texto("UF_POSSE"));
        LBLGENERO->setText(texto("GENERO"));
        LBLEXTIPI->setText(texto("EXTIPI"));
        LBLCLASSEFISCAL->setText(texto("NCM"));
        par(LBLORIG, "ORIG", CMBORIGEMPRODUTO, "ORIGEM_MERCADORIA");
        LBLALIQ_ICMS->setText(texto("ALIQ_ICMS"));
        const Valor valor = rs["vPRODUTO"];
        TXTvPRODUTO->setText(valor.ehNulo() ? QString() : texto::formatar(valor.decimal(), "##,###,##0.00"));
        const Valor rohs = rs["ROHS"];
        CMBROHS->setTextValue(rohs.ehNulo()                               ? QString()
                              : rohs.textoBruto() == QLatin1String("S") ? QStringLiteral("SIM")
                                                                        : QStringLiteral("NÃO"));
        TXTPESOLIQUIDO->setText(texto("PESO_LIQUIDO"));
        TXTPESOBRUTO->setText(texto("PESO_BRUTO"));
        TXTALTURA->setText(texto("ALTURA"));
        TXTLARGURA->setText(texto("LARGURA"));
        TXTCOMPRIMENTO->setText(texto("COMPRIMENTO"));
        par(LBLCODCOR, "COR", CMBCOR, "NOME_COR");
        TXTDETALHE->setText(texto("APLICACAO_DETALHE"));
        CHKLIST->setValue(rs["CHK"].textoBruto() == QLatin1String("S") ? 1 : 0);
        auto data = [&rs](const char* campo) {
            const Valor v = rs[campo];
            return v.ehNulo() ? QString() : v.data().toString("dd/MM/yyyy");
        };
        LBLDATAATUALIZACAO->setText(data("DT_ATUA"));
        LBLDATAEMISSAO->setText(data("DT_EM"));
        LBLHORAEMISSAO->setText(texto("HR_EM"));
        par(LBLCUS, "CUS", LBLUSUARIO, "NOME");
        par(LBLCODIGOCAIXA, "CCX", CMBCAIXA, "NOME_EMBALAGEM");

        const QString dm = rs["DM"].textoBruto();
        if (dm == QLatin1String("N")) CMBDEVOLUCAOMATERIAL->setTextValue("NORMAL");
        else if (dm == QLatin1String("R")) CMBDEVOLUCAOMATERIAL->setTextValue("RESTRITO");
        CMBDEVOLUCAOMATERIAL_Click();
        CHKMASTER->setValue(rs["PM"].textoBruto() == QLatin1String("S") ? 1 : 0);
        TXTHRTEC->setText(texto("HTEC"));

        // The product label: the option follows the stored kind without running its handler, so the
        // stored quantity stays.
        const Valor etiqueta = rs["ETQ_PROD"];
        const bool normal = etiqueta.ehNulo() || etiqueta.textoBruto() == QLatin1String("NORMAL");
        {
            const QSignalBlocker a(OPTETQ_NORMAL), b(OPTETQ_ESPECIAL);
            (normal ? OPTETQ_NORMAL : OPTETQ_ESPECIAL)->setChecked(true);
        }
        if (etiqueta.ehNulo()) {
            CMBTIPOETIQUETA->setTextValue("NORMAL");
            for (QWidget* w : std::initializer_list<QWidget*>{CMBTIPOETIQUETA, LBLMQTDE_ETQ, TXTQTDE_ETQ}) w->hide();
        } else {
            CMBTIPOETIQUETA->setTextValue(etiqueta.texto());
            TXTQTDE_ETQ->setText(texto("QTD_ETQPROD"));
        }

        const Valor sfrp = rs["SFRP"];
        if (sfrp.ehNulo()) {
            LBLSFRP->clear();
            LBLREGISTROFISCAL->clear();
        } else {
            LBLSFRP->setText(sfrp.texto());
            if (sfrp.textoBruto() == QLatin1String("E")) LBLREGISTROFISCAL->setText("SEM REGISTRO FISCAL");
            else if (sfrp.textoBruto() == QLatin1String("R")) LBLREGISTROFISCAL->setText("COM REGISTRO FISCAL");
        }
    });
}

}  // namespace registers
